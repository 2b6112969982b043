/*
 * Dresses a skeleton as a given fighter: Show loads the skin and colour from the fighter's level
 * asset, starts the animation, tints the drawables and sets the rank effect. The handler from
 * Awake takes over when the entrance ends and starts the loop. The free functions choose which
 * fighter stands for the player.
 */
#include "screens/menus/fighters/FighterPreview.h"

#include "app/GameConfig.h"
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(FighterPreview);

namespace {

// The part of a level asset that a menu needs. Loading the whole would load the fighter's skills too.
struct FighterLook {
    void Fields(FieldList& fields) {
        fields.Add("skinConfigs", skinConfigs);
        fields.Add("ghostColor", ghostColor);
    }

    std::string skinConfigs;
    Color ghostColor;
};

FighterLook LoadLook(const ConfigFighterRecord& fighter) {
    // The look is taken from the first of the fighter's level entries, whatever level is in use,
    // and is read anew on each call.
    const std::string path = fmt::format(GameConfig::FIGHTER_CONFIG_PATH, fighter.GetLevelData().front());
    FighterLook look;
    ReadValue(look, ComposeAsset(path), ReadContext(path + ".json", Reading::StoredRecord));
    return look;
}

}  // namespace

const ConfigFighterRecord& FirstOwnedFighter() {
    const std::vector<ConfigFighterRecord>& roster = ConfigDataManager::configFighter->records;
    for (const ConfigFighterRecord& fighter : roster)
        if (fighter.IsValid() && GameData::I().IsUnlockedFighter(fighter.id)) return fighter;
    return roster.at(0);
}

const ConfigFighterRecord& PlayersFighter() {
    const ConfigFighterRecord* last = ConfigDataManager::configFighter->GetRecord(GameData::I().LastSelectFighter()[0]);
    // The last selected fighter may have no row in the table or not be owned; both cases fall back
    // to the first owned one.
    return last && GameData::I().IsUnlockedFighter(last->id) ? *last : FirstOwnedFighter();
}

void FighterPreview::Fields(FieldList& fields) {
    fields.Add("charAnimation", charAnimation);
    // Optional, so a template may leave it out; Show tests it before any rank is drawn.
    fields.Optional("EffectRank", EffectRank);
    fields.Add("tinted", tinted);
    fields.Add("entrance", entrance);
    fields.Add("animation", animation);
}

void FighterPreview::Awake() {
    charAnimation->OnComplete.Subscribe(this, [this](const TrackEntry& ended) {
        // A looping entry also reports completion, at the end of every round. Without this test
        // the loop would be restarted each time.
        if (!ended.Loop) charAnimation->SetAnimation(0, animation, true);
    });
}

void FighterPreview::Show(const ConfigFighterRecord& fighter) {
    const FighterLook look = LoadLook(fighter);
    charAnimation->SetSkin(look.skinConfigs);
    // An entrance is played once and leaves the loop to the handler in Awake. With no entrance,
    // the animation starts here and loops at once.
    charAnimation->SetAnimation(0, entrance.empty() ? animation : entrance, entrance.empty());
    for (const Ref<Drawable>& drawable : tinted) drawable->color = look.ghostColor.WithAlpha(drawable->color.a);
    if (EffectRank) ShowRank(fighter);
}

void FighterPreview::ShowRank(const ConfigFighterRecord& fighter) {
    // The comparison relies on RankType listing its ranks in ascending order.
    const bool shown = GameRemoteConfig::I().IsShowRank && fighter.rank >= RankType::S;
    EffectRank->SetActive(shown);
    if (shown) EffectRank->SetAnimation(0, GlobalInfo::ListNameAnimRanks.at(size_t(fighter.rank)), true);
}
