// A test with a small rig, "Rig/Arm": one limb of two bones 5 long, and a slot that shows a disc.
#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"

// Tests play the rig's animations by name and look at where its bones, slot and events end up. The
// constructor writes the rig before a test's body runs, so `SpawnArm` finds it.
class SkeletonTest : public EngineTest {
protected:
    // At rest the hand is 5 + 5 = 10 from the root. "reach" moves the limb's target from 2 to 14,
    // so the limb starts folded and ends with a target beyond its length. "Blue" maps "reach" to
    // "lift" and turns the "main" colour of the held disc from red to blue.
    SkeletonTest() {
        assets.Write("Rig/Arm.json", R"({
            "bones": [
                {"name": "root"}, {"name": "target", "parent": "root"},
                {"name": "upper", "parent": "root"}, {"name": "lower", "parent": "upper", "at": [5, 0]},
                {"name": "hand", "parent": "lower", "at": [5, 0]}, {"name": "flag", "parent": "root"}
            ],
            "limbs": [{"end": "hand", "target": "target"}],
            "slots": [{"name": "held", "bone": "hand", "shapes": {"fill": "main", "circle": [0, 0, 1]}}],
            "colors": {"main": "#ff0000"},
            "attachments": {"Box": {"fill": "#00ff00", "path": "M0 0 L1 0 L1 1 L0 1"}},
            "skins": {"Blue": {"colors": {"main": "#0000ff"}, "animations": {"reach": "lift"}}},
            "animations": {
                "reach": [{"t": 0, "target": [2, 0]}, {"t": 1, "ease": "linear", "target": [14, 0]}],
                "lift": [{"t": 0, "target": [0, 2]}, {"t": 1, "target": [0, 8]}],
                "wave": [{"t": 0, "flag": [3, 3]}, {"t": 1}],
                "beat": [{"t": 0, "event": "down"},
                         {"t": 0.25, "event": {"name": "up", "int": 3, "float": 0.5, "string": "left"}}, {"t": 0.5}]
            }
        })");
    }

    // Gives the component, not its object.
    static Ref<SkeletonAnimation> SpawnArm() {
        return Spawn(R"({"SkeletonAnimation": {"rig": "Rig/Arm"}})")->GetComponent<SkeletonAnimation>();
    }
};
