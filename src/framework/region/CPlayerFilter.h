// A start-up gate. A player whose language, region and network address are all outside the restricted markets
// goes on to the next scene; any other stays where the gate is. No failure ever restricts a player.
#pragma once

#include "engine/scene/Component.h"

inline namespace Corvane {

class CPlayerFilter : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override { StartRoutine(CRCheck()); }

    // ISO 639-1 codes; "zh" covers Chinese in both of its scripts.
    std::vector<std::string> RestrictLanguages{"zh"};
    // Lower-case texts that the device's region, or the looked-up country, must not contain.
    std::vector<std::string> RestrictRegions{"cn", "zh"};
    std::vector<std::string> RestrictRegionsByIP{"cn"};
    // When empty, the setting geo_lookup_url serves.
    std::string IPSite;
    // Takes the place of the gate's scene.
    std::string NextScene = "Scenes/Main";

private:
    Routine CRCheck();
};

}  // namespace Corvane
