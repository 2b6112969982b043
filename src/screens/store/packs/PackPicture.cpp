#include "screens/store/packs/PackPicture.h"

#include "data/packs/GameIAP.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(PackPicture);

namespace {

constexpr float PopInScale = 1.1f;
constexpr float PopInSeconds = 0.3f;
// As shares of the picture's width: the room for the whole line-up, and the most that one of it takes.
constexpr float LineUpWidth = 0.9f;
constexpr float WidestPlace = 0.4f;
// How much smaller each step from the middle makes a picture.
constexpr float ShrinkPerPlace = 0.11f;

// At most `limit`, spread evenly over the pack.
std::vector<Sprite> FightersOf(const PackageInfo& package, size_t limit) {
    std::vector<Sprite> figures;
    const size_t stride = std::max<size_t>(1, package.Rewards.size() / limit);
    for (size_t i = 0; i < package.Rewards.size() && figures.size() < limit; i += stride) {
        const RewardInfo& reward = package.Rewards[i];
        if (reward.Name == GameIAP::Reward_Character || reward.Name == GameIAP::Reward_Universal)
            figures.push_back(ConfigDataManager::Fighter(reward.Amount).avatar_full);
    }
    return figures;
}

// The first stands in the middle and in front, the others by turns to its left and its right.
void LineUp(const std::vector<Ref<Image>>& slots, const std::vector<Sprite>& sprites, bool backToBack) {
    const int count = int(std::min(sprites.size(), slots.size()));
    for (int i = 0; i < int(slots.size()); ++i) {
        Image& slot = *slots[slots.size() - 1 - i];
        slot.SetActive(i < count);
        if (i >= count) continue;
        const float place = float(i % 2 == 0 ? i / 2 : -(i + 1) / 2) + (count % 2 == 0 ? 0.5f : 0);
        Anchor anchor = slot.Rect().GetAnchor();
        const float halfWidth = (anchor.max.x - anchor.min.x) / 2;
        const float middle = 0.5f + place * std::min(WidestPlace, LineUpWidth / float(count));
        anchor.min.x = middle - halfWidth;
        anchor.max.x = middle + halfWidth;
        slot.Rect().SetAnchor(anchor);
        slot.Obj().SetLocalScale(1 - ShrinkPerPlace * std::abs(place));
        slot.sprite = sprites[i];
        slot.flipX = backToBack && place < 0;
    }
}

}  // namespace

void PackPicture::Fields(FieldList& fields) {
    fields.Add("PackName", PackName);
    fields.Add("Scenery", Scenery);
    fields.Add("Figures", Figures);
    fields.Add("Emblems", Emblems);
    fields.Check(!Figures.empty(), "there must be a place for a fighter");
}

void PackPicture::Start() { Show(PackName); }

void PackPicture::Show(const std::string& packName) {
    const PackageInfo* package = GameIAP::I().FindPackage(packName);
    if (!package) return;
    Scenery->sprite = package->Icon;
    LineUp(Figures, FightersOf(*package, Figures.size()), true);
    LineUp(Emblems, package->CustomIcon, false);
}

void PackPicture::PopIn() {
    Tween::KillAll(Obj());
    Obj().SetLocalScale(PopInScale);
    Tween::Scale(Obj(), 1, PopInSeconds).SetEase(Ease::InOutExpo).SetUnscaled();
}
