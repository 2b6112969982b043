// The layers that physics queries tell objects apart by.
#pragma once

#include <cstdint>

// Numbers the layers and packs sets of them into 32 bits, one bit for each layer's position in the
// enum.
enum class Layer { Default, IgnoreRaycast, UI, MAP, WALL, PLAYER, NPC, SKILL };

class LayerMask {
public:
    constexpr LayerMask() = default;
    // MAP has position 3 and WALL 4, so `MAP | WALL` holds 8 + 16 = 24.
    constexpr LayerMask(Layer layer) : mBits(1u << int(layer)) {}

    constexpr bool Has(Layer layer) const { return mBits & LayerMask(layer).mBits; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(mBits | other.mBits); }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(uint32_t bits) : mBits(bits) {}

    uint32_t mBits = 0;
};

constexpr LayerMask operator|(Layer a, Layer b) { return LayerMask(a) | b; }
