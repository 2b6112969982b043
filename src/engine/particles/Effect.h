// The base of the drawables that effects are made of. Each has a clock of its own, starts over when it is enabled,
// and can show a white core inside its colour. Unless given a sorting order, it is drawn in front of everything.
#pragma once

#include "engine/draw/Drawable.h"
#include "engine/particles/Curve.h"

class Effect : public Drawable {
public:
    static constexpr int ForegroundOrder = 1'000'000;

    Effect() { sortingOrder = ForegroundOrder; }

    void Fields(FieldList& fields) override;
    void OnEnable() override { Play(); }
    void LateUpdate() override;

    // From the beginning.
    void Play();
    // Makes nothing new; what is there lives out its time.
    void Stop() { mStopped = true; }

    Sprite sprite;
    // The size of the white core, as a share of the whole.
    float core = 0;
    // Factors over the life of a flare, a bolt or a particle, or along a ribbon.
    Curve<float> scale = 1.0f;
    Curve<float> alpha = 1.0f;
    Curve<Color> tint = Colors::White;
    // In seconds.
    float delay = 0;
    float simulationSpeed = 1;
    // Ignores the time scale, for the interface.
    bool unscaledTime = false;

protected:
    struct StripPoint {
        Vec2 position;
        float width;
        Color color;
    };

    virtual void Restart() {}
    // Once the delay is over. `Age` already includes the step.
    virtual void Advance(float /*seconds*/) {}

    // In seconds since the delay ran out.
    float Age() const { return mClock - delay; }
    bool IsStopped() const { return mStopped; }
    Color ColorAt(float share) const;
    // The object's x scale or its y scale, whichever is less; a stretched beam does not enlarge its sparks.
    static float ThicknessOf(const Affine& frame) { return std::min(Length(frame.x), Length(frame.y)); }

    // The sprite around its pivot, filling a square of side 1 in `frame`.
    void DrawSprite(DrawList& list, const Affine& frame, Color own) const;
    // A band through the points, with the sprite's height across it.
    void DrawStrip(DrawList& list, const Affine& frame, std::span<const StripPoint> points) const;

private:
    float mClock = 0;
    bool mStopped = false;
};
