// A fighter's live figure in a menu, in a glow of its own colour.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/BaseUIComp.h"

class Drawable;
class SkeletonAnimation;
struct ConfigFighterRecord;

// The fighter that stands for the player in the menus: the one last taken into battle if it is owned, else the
// first that is.
const ConfigFighterRecord& PlayersFighter();
// In table order; the table's first row if none is owned.
const ConfigFighterRecord& FirstOwnedFighter();

class FighterPreview : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    void Show(const ConfigFighterRecord& fighter);

    Ref<SkeletonAnimation> charAnimation;
    // The ring that the highest ranks stand on, under the remote rank switch.
    Ref<SkeletonAnimation> EffectRank;
    // These take the fighter's colour and keep their alpha.
    std::vector<Ref<Drawable>> tinted;
    // The entrance, if there is one, plays once for each fighter shown; then the animation loops.
    std::string entrance, animation;

private:
    void ShowRank(const ConfigFighterRecord& fighter);
};
