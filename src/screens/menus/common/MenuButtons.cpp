#include "screens/menus/common/MenuButtons.h"

#include "app/GlobalInfo.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"

void PlayMenuSound(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }

void BindButton(Ref<Button> button, const Tracked* owner, Action handler, MenuSoundIndex sound) {
    if (!button) return;
    button->onClick.Subscribe(owner, [handler = std::move(handler), sound] {
        PlayMenuSound(sound);
        handler();
    });
}

void BindGuardedButton(Ref<Button> button, const Tracked* owner, Action handler, MenuSoundIndex sound) {
    Action guarded = [handler = std::move(handler)] {
        if (!*GlobalInfo::IsLockInput) handler();
    };
    BindButton(button, owner, std::move(guarded), sound);
}

void SetInteractable(Button& button, bool interactable) {
    button.interactable = interactable;
    if (const Ref<Image> image = button.GetImage()) image->grey = !interactable;
}
