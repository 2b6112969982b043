/*
 * Decides whether a locked fighter can be lent, and switches the button between an offer and a
 * countdown. The countdown routine watches only the daily tries and never repaints the button
 * itself: it raises onRenewed, and a listener has to call UpdateTrialText.
 */
#include "screens/menus/fighters/FreeTryButton.h"

#include "app/AnimationIndex.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(FreeTryButton);

// Routes not listed, such as REAL_MONEY and STORY_MAP, give false.
bool FreeTryButton::CanBeTried(CurrencyType route) {
    using enum CurrencyType;
    constexpr std::array routes{ZENIE, DIAMOND, ADS, WIN, DAILY_GIFT, ADS_02, FREE_RANDOM_ADS};
    return std::ranges::find(routes, route) != routes.end();
}

bool FreeTryButton::ModeAllowsTries() {
    const GameMode mode = GameData::I().CurrentGameMode();
    return mode != GameMode::TOURNAMENT && mode != GameMode::TRAINING;
}

bool FreeTryButton::IsAvailable() { return ModeAllowsTries() && DailyTaskManager::I().CanFreeTry(); }

void FreeTryButton::Fields(FieldList& fields) {
    fields.Add("button", button);
    fields.Add("TrialText", TrialText);
    fields.Add("TrialCooldownText", TrialCooldownText);
}

void FreeTryButton::UpdateTrialText() {
    // This includes the mode, so in tournament or training the button is grey even with a try
    // left.
    const bool available = IsAvailable();
    SetInteractable(*button, available);
    TrialText->SetActive(available);
    TrialCooldownText->SetActive(!available);
    button->GetComponent<Animator>()->Play(available ? AnimationIndex::AnimUIScale : AnimationIndex::AnimUIScaleNormal);
}

Routine FreeTryButton::CRUpdateTrialCooldown() {
    // Without this return, onRenewed would be raised on every enabling with a try left, though no
    // day had changed.
    if (DailyTaskManager::I().CanFreeTry()) co_return;
    while (!DailyTaskManager::I().CanFreeTry()) {
        TrialCooldownText->SetText("Next Trial in:\n " +
                                   Utility::TimeFormat(float(DailyTaskManager::NextResetRemainSeconds())));
        co_await Seconds(TickSeconds);
    }
    onRenewed.Raise();
}
