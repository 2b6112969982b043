// What a slot shows: flat shapes and sprites, each fixed to a bone. Colours are places in the skin's palette, so
// one attachment suits every skin. Throughout, an index of -1 stands for none.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/skeleton/rig/Contour.h"

struct ShapeStyle {
    // White when there is none.
    int fill = -1;
    // A border around this shape alone, or one that it shares with the other shapes of its slot.
    int edge = -1;
    int rim = -1;
    float width = 0;
    float alpha = 1;
    float blur = 0;
    bool additive = false;
};

// Shapes that trail as one, in the space of their bone.
struct LoosePart {
    // Unique in the rig.
    int id = 0;
    int bone = -1;
    Vec2 root, tip;
    // From 0 for stiff to 1 for cloth.
    float looseness = 1;
    // Waves a second.
    float flutter = 0;
};

struct RigShape {
    // The slot's own when there is none.
    int bone = -1;
    int loosePart = -1;
    ShapeStyle style;
    Contour coarse, fine;
    Sprite sprite;
    Affine spritePlacement;
};

struct Attachment {
    // Empty for one that is written in place in a skin.
    std::string name;
    std::vector<RigShape> shapes;
    std::vector<LoosePart> looseParts;
};
