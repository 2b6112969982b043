// Binds a screen's buttons: each plays its menu sound first. A button that the template leaves out is skipped.
//
//     BindButton(BackButton, this, &ShopMenu::OnBack, MenuSoundIndex::BACK);
//     BindGuardedButton(BuyButton, this, [this] { Buy(mFighter); });
#pragma once

#include "engine/ui/Button.h"
#include "framework/audio/SoundIndex.h"

void PlayMenuSound(MenuSoundIndex sound);

// The binding ends with `owner`.
void BindButton(Ref<Button> button, const Tracked* owner, Action handler, MenuSoundIndex sound = MenuSoundIndex::CLICK);
// While the global input lock is held, this one plays its sound and does nothing else.
void BindGuardedButton(Ref<Button> button, const Tracked* owner, Action handler,
                       MenuSoundIndex sound = MenuSoundIndex::CLICK);

template <class Owner, class Base>
void BindButton(Ref<Button> button, Owner* owner, void (Base::*method)(),
                MenuSoundIndex sound = MenuSoundIndex::CLICK) {
    BindButton(
        button, owner, [owner, method] { (owner->*method)(); }, sound);
}

template <class Owner, class Base>
void BindGuardedButton(Ref<Button> button, Owner* owner, void (Base::*method)(),
                       MenuSoundIndex sound = MenuSoundIndex::CLICK) {
    BindGuardedButton(
        button, owner, [owner, method] { (owner->*method)(); }, sound);
}

// A button that cannot be pressed is drawn grey.
void SetInteractable(Button& button, bool interactable);
