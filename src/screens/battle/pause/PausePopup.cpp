/*
 * Stops the battle with a time scale of 0 and the music when the popup is enabled, and undoes the
 * two by separate paths: resuming restores the clock, while disabling brings the music back.
 * Leaving goes through BattleExit, whose routine sets the clock running itself.
 */
#include "screens/battle/pause/PausePopup.h"

#include "app/ScreenIds.h"
#include "battle/BattleManager.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/results/BattleExit.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/MessagePopup.h"

REGISTER_COMPONENT(PausePopup);

void PausePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonResume", ButtonResume);
    fields.Add("ButtonExit", ButtonExit);
    fields.Add("ButtonHelp", ButtonHelp);
}

void PausePopup::Awake() {
    BindButton(ButtonResume, this, &PausePopup::Resume, MenuSoundIndex::BACK);
    BindButton(ButtonExit, this, &PausePopup::Exit);
    BindButton(ButtonHelp, this, [] { CanvasManager::Push(ScreenIds::UIPopupControl); });
}

void PausePopup::OnEnable() { AudioManager::I().PauseMusic(); }

// At the end of the run the audio may have gone first.
void PausePopup::OnDisable() {
    if (AudioManager::IsInstanceValid()) AudioManager::I().UnPauseMusic();
}

void PausePopup::HandleSafeChoice() { ButtonResume->Press(); }

void PausePopup::Resume() {
    // Once an exit has begun it owns the clock and is taking the battle down, so a late press must
    // not resume the fight.
    if (BattleExit::IsRunning()) return;
    Time::SetScale(1);
    Pop();
    BattleManager::I().OnResume();
}

void PausePopup::Exit() {
    const Action quit = [this] { BattleExit::GiveUp(BattleExit::Way::Quit, *this); };
    // Only a tournament past the first match asks for confirmation, with `quit` handed to the
    // message popup; in the other cases it runs at once.
    if (BattleExit::IsFirstMatch() || GameData::I().CurrentGameMode() != GameMode::TOURNAMENT) return quit();
    CanvasManager::Push(ScreenIds::UIPopupMessage,
                        {"Quit Tournament", "You will lose if you quit now.\nAre you sure?", Action(), quit})
        .As<MessagePopup>()
        ->TurnOnOffEffectSaclePopup(false);
}
