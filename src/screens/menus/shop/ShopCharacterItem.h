// A fighter's card in the shop and among the suggestions: its name, figure and stats, and the button of its unlock
// route. It keeps no state of its own, so it can be bound again at any time.
#pragma once

#include <array>

#include "data/GameEnums.h"
#include "engine/draw/Sprite.h"
#include "framework/ui/BaseUIMenu.h"

class FighterStats;
class FighterUnlockButton;
class Image;
class Text;
struct ConfigFighterRecord;

class ShopCharacterItem : public BaseUIComp {
public:
    // Each occasion colours the routes of the one before it, and more.
    enum class Tinting { Suggestion, NewPrices, NewCard };

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override { UpdateUnlocked(); }

    void SetData(const ConfigFighterRecord& record, BaseUIMenu& parentMenu);
    const ConfigFighterRecord& Config() const { return *mConfig; }
    // Colours the card by its route, if the occasion has a colour for that route.
    void Tint(Tinting occasion);
    void UpdateUnlocked();
    void UpdateProgress();
    // Both of them.
    void UpdateProgressADS02();

    Ref<Image> MaskImageBG, CharacterImage;
    Ref<Text> CharacterName;
    Ref<FighterStats> Stats;
    Ref<FighterUnlockButton> Unlock;
    Ref<Object> UnlockedObject;
    // These may be absent. The icons go by RankType.
    Ref<Image> BGAvatar, RankImage;
    std::array<Sprite, RankCount> RankIcons;

private:
    void UpdateBGAvatar();
    void ShowFigure();

    const ConfigFighterRecord* mConfig = nullptr;
};
