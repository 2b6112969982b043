// The tweens of transforms and colours. They hold their target by reference: a tween never outlives it.
#include "engine/base/Random.h"
#include "engine/draw/Drawable.h"
#include "engine/tween/Tween.h"

namespace {

// One of a transform's vectors.
struct Channel {
    // Pointers to members let the same tweens serve positions and scale.
    Vec2 (Transform::*get)() const;
    void (Transform::*set)(Vec2);
};

constexpr Channel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Whole(Object& object, Channel channel, Vec2 to, float seconds) {
    // The channel is captured by value, as the parameter is gone by the time the tween runs.
    const auto get = [&object, channel] { return (object.*channel.get)(); };
    const auto set = [&object, channel](Vec2 value) { (object.*channel.set)(value); };
    return Tween::Property(object, get, set, to, seconds);
}

Tween AlongX(Object& object, Channel channel, float to, float seconds) {
    const auto get = [&object, channel] { return (object.*channel.get)().x; };
    const auto set = [&object, channel](float value) {
        // The vector is read afresh at each step, so that something else may change y in the
        // meantime.
        Vec2 vector = (object.*channel.get)();
        vector.x = value;
        (object.*channel.set)(vector);
    };
    return Tween::Property(object, get, set, to, seconds);
}

// Follows the straight line to the target with equal parabolic arcs on top, each `power` high.
class Jumping final : public Tween::Change {
public:
    Jumping(Object& object, Vec2 to, float power, int jumps) : mObject(object), mTo(to), mPower(power), mJumps(jumps) {}

    // The start is read here and not in the constructor, so it is where the object stands when the
    // change begins.
    float Begin() override { return Distance(mFrom = mObject.Position(), mTo); }
    void Apply(float progress) override {
        // Runs from 0 to 1 within each jump. With two jumps, progress 0.25 gives 0.5, where 4 *
        // 0.5 * 0.5 = 1 reaches the full height. At progress 1 it is 0 again, so the object lands
        // on the target.
        const float inArc = glm::fract(progress * float(mJumps));
        mObject.SetPosition(Lerp(mFrom, mTo, progress) + Vec2{0, 4 * mPower * inArc * (1 - inArc)});
    }

private:
    Object& mObject;
    Vec2 mFrom, mTo;
    float mPower;
    int mJumps;
};

// Swings a vector about its resting value, through offsets that are drawn beforehand. The first
// and last offsets stay zero, so the shake starts and ends at rest.
class Shaking final : public Tween::Change {
public:
    Shaking(Object& object, Channel channel, float seconds, const Shake& shake)
        : mObject(object), mChannel(channel), mSnapping(shake.snapping) {
        // At least 2, which leaves one swing between the two zero ends. A vibrato of 10 over 0.5
        // seconds makes 5 turns: six offsets, four of them swings.
        const int turns = std::max(2, int(float(shake.vibrato) * seconds));
        float angle = Random::Cosmetic().Range(0.0f, 360.0f);
        mOffsets.resize(turns + 1);
        for (int turn = 1; turn < turns; ++turn) {
            // With 5 turns the swings fade through 1, 0.8, 0.6 and 0.4 of the strength.
            const float share = shake.fadeOut ? 1 - float(turn - 1) / float(turns) : 1;
            mOffsets[turn] = Direction(angle) * shake.strength * share;
            // The next swing goes to the opposite side, give or take `randomness` degrees.
            angle += 180 + Random::Cosmetic().Range(-shake.randomness, shake.randomness);
        }
    }

    float Begin() override {
        // Every step sets this value plus an offset, so offsets do not pile up, but other changes
        // to the same vector are overwritten.
        mRest = (mObject.*mChannel.get)();
        return 0;
    }
    void Apply(float progress) override {
        const float place = Clamp01(progress) * float(mOffsets.size() - 1);
        // At progress 1 `place` is the last index; staying one below it keeps `turn + 1` within
        // the list.
        const size_t turn = std::min(size_t(place), mOffsets.size() - 2);
        const Vec2 offset = Lerp(mOffsets[turn], mOffsets[turn + 1], place - float(turn));
        (mObject.*mChannel.set)(mRest + (mSnapping ? glm::round(offset) : offset));
    }

private:
    Object& mObject;
    Channel mChannel;
    bool mSnapping;
    Vec2 mRest;
    std::vector<Vec2> mOffsets;
};

}  // namespace

Tween Tween::Move(Object& object, Vec2 to, float seconds) { return Whole(object, WorldPosition, to, seconds); }
Tween Tween::MoveX(Object& object, float to, float seconds) { return AlongX(object, WorldPosition, to, seconds); }
Tween Tween::LocalMoveX(Object& object, float to, float seconds) { return AlongX(object, LocalPosition, to, seconds); }
Tween Tween::Scale(Object& object, Vec2 to, float seconds) { return Whole(object, LocalScale, to, seconds); }

Tween Tween::Jump(Object& object, Vec2 to, float power, int jumps, float seconds) {
    // Linear makes all jumps last equally long.
    return Start(object, seconds, std::make_unique<Jumping>(object, to, power, jumps)).SetEase(Ease::Linear);
}

Tween Tween::Rotate(Object& object, float toDegrees, float seconds) {
    const auto get = [&object] { return object.LocalRotation(); };
    const auto set = [&object](float degrees) { object.SetLocalRotation(degrees); };
    return Property(object, get, set, toDegrees, seconds);
}

Tween Tween::ShakePosition(Object& object, float seconds, const Shake& shake) {
    // The length is also given to Shaking, which derives the number of turns from it.
    return Start(object, seconds, std::make_unique<Shaking>(object, LocalPosition, seconds, shake))
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Object& object, float seconds, const Shake& shake) {
    return Start(object, seconds, std::make_unique<Shaking>(object, LocalScale, seconds, shake)).SetEase(Ease::Linear);
}

Tween Tween::Fade(Drawable& drawable, float toAlpha, float seconds) {
    const auto get = [&drawable] { return drawable.color.a; };
    const auto set = [&drawable](float alpha) { drawable.color.a = alpha; };
    return Property(drawable, get, set, toAlpha, seconds);
}

// Writes the alpha as well, so it competes with a Fade that runs on the same drawable.
Tween Tween::Tint(Drawable& drawable, Color to, float seconds) {
    const auto get = [&drawable] { return drawable.color; };
    const auto set = [&drawable](Color color) { drawable.color = color; };
    return Property(drawable, get, set, to, seconds);
}
