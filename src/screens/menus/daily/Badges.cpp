/*
 * Decides when the notice dots show, in two ways. A free spin or free money falls due by the
 * clock, so those badges ask IsDue every frame; a finished task is announced by an event, so that
 * badge recalculates only then.
 */
#include "screens/menus/daily/Badges.h"

#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CasinoNotification);
REGISTER_COMPONENT(FreeMoneyNotification);
REGISTER_COMPONENT(DailyTaskNotification);

void DueBadge::Awake() { mIcon = GetComponent<Image>(); }

// Only the image is switched, not the object, so Update keeps running and can bring the dot back.
void DueBadge::Update() { mIcon->SetEnabled(IsDue()); }

bool CasinoNotification::IsDue() const { return GameData::I().NextCasinoTime() <= Utility::GetCurrentTime(); }

void FreeMoneyNotification::Fields(FieldList& fields) {
    fields.Add("GoldNotice", GoldNotice);
    fields.Add("DiamondNotice", DiamondNotice);
}

bool FreeMoneyNotification::IsDue() const {
    GameData& player = GameData::I();
    const DateTime now = Utility::GetCurrentTime();
    // A notice switched off takes its currency out of the test; with both off the dot never shows.
    return (GoldNotice && player.NextFreeZenieTime() <= now) || (DiamondNotice && player.NextFreeDiamondTime() <= now);
}

void DailyTaskNotification::Awake() {
    // Subscribed in Awake and kept, because UpdateStatus may deactivate this very object and the
    // next event must still reach it.
    DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskNotification::UpdateStatus);
    UpdateStatus();
}

void DailyTaskNotification::UpdateStatus() {
    const auto canClaim = [](const auto& mission) { return DailyTaskManager::I().CanClaimMission(mission.id); };
    // One claimable mission is enough; an empty mission table hides the dot.
    SetActive(std::ranges::any_of(ConfigDataManager::configDailyMission->records, canClaim));
}
