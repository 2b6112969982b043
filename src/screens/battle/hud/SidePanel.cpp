/*
 * Draws one side of the HUD: name, portraits, health, KI and the assist banner. Portrait 0 belongs
 * to the fighter in front and the later ones to the team mates. Reset works from ids alone, and
 * ChangeCharacter then fills the panel from the fighters themselves. The low-health alert and the
 * assist cooldown keep state between calls, so that clips start only on a crossing and a new
 * assist replaces the old cooldown.
 */
#include "screens/battle/hud/SidePanel.h"

#include "app/AnimationIndex.h"
#include "app/GlobalInfo.h"
#include "battle/fighter/BaseCharacter.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/battle/hud/KiGauge.h"
#include "screens/battle/hud/SlidingBar.h"

REGISTER_COMPONENT(SidePanel);

namespace {

constexpr float LowHealth = 0.15f;
constexpr float AssistSlideSeconds = 0.4f;
constexpr float AssistStaySeconds = 0.3f;
constexpr Color RestingTint{0.4f, 0.4f, 0.4f, 1};

}  // namespace

void SidePanel::Fields(FieldList& fields) {
    fields.Add("Name", Name);
    fields.Add("Avatar", Avatar);
    fields.Add("DeadImage", DeadImage);
    fields.Add("HealthBar", HealthBar);
    fields.Optional("HP_RedAlert", HP_RedAlert);
    fields.Add("Ki", Ki);
    fields.Add("AssistObject", AssistObject);
    fields.Add("AssistAvatar", AssistAvatar);
}

// The line-up must have at least one entry. Portraits beyond its end, or whose slot holds
// NoFighter, are hidden.
void SidePanel::Reset(std::span<const int> fighterIds) {
    // An unknown fighter is the battle's to report.
    if (const ConfigFighterRecord* first = ConfigDataManager::configFighter->GetRecord(fighterIds.front()))
        Name->SetText(ToUpper(first->name));
    for (size_t slot = 1; slot < Avatar.size(); ++slot)
        Avatar[slot]->SetActive(slot < fighterIds.size() && fighterIds[slot] != NoFighter);
    Ki->Clear();
    AssistObject->SetActive(false);
    mAssistCooldown.Stop();
    // Stopping the cooldown also skips its last step, which would have restored the colour, so it
    // is done here.
    TintTeamMates(Colors::White);
}

void SidePanel::ChangeCharacter(const BattleInformation::Team& team, int currentIndex) {
    const BaseCharacter& current = *team.at(currentIndex);
    const ConfigFighterRecord& record = ConfigDataManager::Fighter(current.CharacterId);
    Name->SetText(ToUpper(record.name));
    Avatar[0]->sprite = record.avatar;
    Avatar[0]->grey = current.isDead();
    // A maximum of 0 shows a full bar instead of dividing by zero.
    HealthBar->Place(current.maxHP > 0 ? Clamp01(float(current.HP()) / float(current.maxHP)) : 1);
    Ki->Place(current.KI(), current.maxKI());

    for (size_t slot = 1; slot < team.size(); ++slot) {
        // Counts on from the fighter in front and wraps around: in a team of three with index 1 in
        // front, slot 1 shows member 2 and slot 2 shows member 0.
        const BaseCharacter& mate = *team[(slot + currentIndex) % team.size()];
        Avatar.at(slot)->sprite = ConfigDataManager::Fighter(mate.CharacterId).avatar;
        Avatar[slot]->SetActive(!mate.isDead());
        DeadImage->SetActive(mate.isDead());
    }
}

void SidePanel::ShowWholeFigure(int fighterId) {
    const ConfigFighterRecord& record = ConfigDataManager::Fighter(fighterId);
    Name->SetText(ToUpper(record.name));
    Avatar[0]->sprite = record.avatar_full;
}

void SidePanel::SetHP(float amount) {
    HealthBar->MoveTo(amount);
    const bool isLow = amount <= LowHealth;
    // Plays a clip only when health crosses the limit. While armed, 0.5 does nothing and 0.1
    // starts the alert and disarms it. After that 0.05 does nothing, and 0.4 plays the normal clip
    // and arms it again.
    if (isLow != mIsAlertArmed) return;
    PlayAlert(isLow ? AnimationIndex::AnimHPAlert : AnimationIndex::AnimHPAlertNormal);
    mIsAlertArmed = !isLow;
}

void SidePanel::CalmAlert() { PlayAlert(AnimationIndex::AnimHPAlertNormal); }

void SidePanel::PlayAlert(const char* clip) {
    if (HP_RedAlert) HP_RedAlert->Play(clip);
}

void SidePanel::NotifyAssist(int fighterId) {
    RectTransform& banner = *AssistObject;
    // Brings a banner that is still sliding to its resting place. Otherwise the position read
    // below as home would be one from mid-slide, and the banner would drift with each assist.
    Tween::CompleteAll(banner);
    banner.SetActive(true);
    AssistAvatar->sprite = ConfigDataManager::Fighter(fighterId).avatar_full;

    const Vec2 home = banner.AnchoredPosition();
    // Starts one banner width to the left of home, slides in for 0.4 seconds, stays for 0.3 and is
    // then hidden.
    banner.SetAnchoredPosition(home - Vec2(banner.Width(), 0));
    Tween::Sequence(banner)
        .Append(WidgetTween::AnchoredMove(banner, home, AssistSlideSeconds))
        .AppendInterval(AssistStaySeconds)
        .OnComplete([&banner] { banner.SetActive(false); });

    // Without this, the earlier cooldown would end first and brighten the team mates too soon.
    mAssistCooldown.Stop();
    mAssistCooldown = StartRoutine(CRStartAssistCooldown());
}

Routine SidePanel::CRStartAssistCooldown() {
    TintTeamMates(RestingTint);
    co_await Seconds(GlobalInfo::AssistCooldownTime);
    TintTeamMates(Colors::White);
}

void SidePanel::TintTeamMates(Color tint) {
    // Starts at 1 because the fighter in front keeps its colour.
    for (size_t slot = 1; slot < Avatar.size(); ++slot) Avatar[slot]->color = tint;
}
