/*
 * Turns a posed rig into calls to a brush, slot by slot. SetPose places the bones, and Sway then
 * moves the loose parts along with them, so Sway has to come second in a frame. Drawing changes
 * nothing in the figure: the painter bends loose parts in a buffer of its own. Skins, attachments
 * and parts are held by address inside the shared rig, which is why copies of a figure stay cheap
 * and valid.
 */
#include "engine/skeleton/Figure.h"

#include "engine/skeleton/Brush.h"

namespace {

// A streak shows where its bone was in these last seconds.
constexpr float SmearSeconds = 0.085f;
constexpr int SmearPoints = 10;
constexpr float SmearOpacity = 0.8f;
// What is left of the depth to which a loose part would hang below the figure's feet.
constexpr float DepthOnFloor = 0.15f;

// The cape of a fallen figure lies on the floor, which is y = 0 in the rig's space.
void LayOnFloor(std::vector<Contour::Corner>& corners, const Affine& bone) {
    // The corners are in the bone's space, so the rig's upward direction is brought there too. A
    // corner 2 units below the floor is raised by 2 * 0.85 = 1.7 and ends 0.3 below it.
    const Vec2 up = bone.Inverse().Vector({0, 1});
    for (Contour::Corner& corner : corners)
        corner.position += up * (std::max(-bone.Point(corner.position).y, 0.0f) * (1 - DepthOnFloor));
}

// Cuts each corner off a path.
std::vector<Vec2> Rounded(const std::vector<Vec2>& path) {
    // The two ends stay where they are, and each stretch between neighbours gives two points, so n
    // points become 2n. The path must not be empty.
    std::vector<Vec2> rounded{path.front()};
    for (size_t i = 1; i < path.size(); ++i)
        for (const float share : {0.25f, 0.75f}) rounded.push_back(Lerp(path[i - 1], path[i], share));
    rounded.push_back(path.back());
    return rounded;
}

// A template, because the painter searches a const list and Sway one that it may add to.
template <class Swings>
auto FindSwing(Swings& swings, const LoosePart& part) {
    return std::ranges::find_if(swings, [&part](const auto& entry) { return entry.first == part.id; });
}

}  // namespace

// Hands one figure's shapes to a brush.
class Figure::Painter {
public:
    Painter(const Figure& figure, Brush& brush) : mFigure(figure), mBrush(brush), mDetailed(brush.WantsDetail()) {}

    // Calls `paint(shape)` for each shape of the slot; it may then call `Put`.
    template <class Paint>
    void ForEachShape(int slot, Paint paint) {
        mSlot = slot;
        mFigure.ForEachShown(slot, [&](const Attachment& attachment) {
            for (const RigShape& shape : attachment.shapes) {
                Select(attachment, shape);
                paint(shape);
            }
        });
    }

    // Draws the current shape in a colour of the skin, or in white for none.
    void Put(int color, float grow) {
        const ShapeStyle& style = mShape->style;
        const Color base = color == Rig::None ? Colors::White : mFigure.mSkin->colors[color];
        const Brush::Ink ink{base * mFigure.mSlots[mSlot].color * Colors::White.WithAlpha(style.alpha), style.additive,
                             grow, style.blur};
        const Affine& bone = mFigure.BoneOf(mShape->bone, mSlot);
        if (mShape->sprite) return mBrush.Stamp(mShape->sprite, bone * mShape->spritePlacement, ink);

        const Contour& outline = mDetailed ? mShape->fine : mShape->coarse;
        // Bent once for each selected shape, so an edge and the fill after it share the same
        // corners. Select empties the buffer, or the next shape would be drawn with this one's
        // outline.
        if (mPart && mBent.empty()) Bend(outline, bone);
        mBrush.Fill(mPart ? mBent : outline.corners, outline.triangles, bone, ink);
    }

private:
    void Select(const Attachment& attachment, const RigShape& shape) {
        mShape = &shape;
        mPart = shape.loosePart == Rig::None ? nullptr : &attachment.looseParts[shape.loosePart];
        mBent.clear();
    }

    void Bend(const Contour& outline, const Affine& bone) {
        mBent = outline.corners;
        if (const auto swing = FindSwing(mFigure.mSwings, *mPart); swing != mFigure.mSwings.end())
            swing->second.Bend(*mPart, mBent);
        // Comes after the swing, which could push corners below the floor again.
        LayOnFloor(mBent, bone);
    }

    const Figure& mFigure;
    Brush& mBrush;
    bool mDetailed;
    int mSlot = 0;
    const RigShape* mShape = nullptr;
    const LoosePart* mPart = nullptr;
    std::vector<Contour::Corner> mBent;
};

Figure::Figure(std::shared_ptr<const Rig> rig) : mRig(std::move(rig)) {
    SetSkin(mRig->defaultSkin);
    SetPose(mRig->rest);
}

void Figure::SetSkin(const Skin& skin) {
    // Kept by address, so the skin has to live as long as the figure and its copies; one that
    // belongs to the rig does.
    mSkin = &skin;
    mShown.assign(mRig->slots.size(), SlotPose::AsSkin);
    // The next Sway then starts the new skin's parts from their rest direction, without speed left
    // over from the old ones.
    mSwings.clear();
}

void Figure::SetPose(const Pose& pose) {
    mSlots = pose.slots;
    mBones.Solve(*mRig, pose);
}

const RigAnimation& Figure::Played(const RigAnimation& asked) const {
    // Looked up by address: a copy of a rig's animation would find no replacement and be played as
    // it is.
    const auto own = mSkin->ownAnimations.find(&asked);
    return own == mSkin->ownAnimations.end() ? asked : *own->second;
}

template <class Visit>
void Figure::ForEachShown(int slot, Visit visit) const {
    // Sway comes through here as well, so the loose parts of a fully transparent slot stand still
    // until it shows again.
    if (mSlots[slot].color.a <= 0) return;
    // The pose decides first, then what Show has set, and the skin last. With AsSkin in the pose
    // and attachment 5 set by Show, attachment 5 is drawn.
    const int shown = mSlots[slot].shown == SlotPose::AsSkin ? mShown[slot] : mSlots[slot].shown;
    if (shown == SlotPose::AsSkin)
        for (const int worn : mSkin->slots[mRig->slots[slot].source]) visit(mRig->attachments[worn]);
    else if (shown != SlotPose::Nothing)
        visit(mRig->attachments[shown]);
}

void Figure::Sway(float seconds, Vec2 drift) {
    // Swing::Advance divides by the time, so a frame without any must not reach it.
    if (seconds <= 0) return;
    for (int slot = 0; slot < int(mSlots.size()); ++slot)
        ForEachShown(slot, [&](const Attachment& attachment) {
            for (const LoosePart& part : attachment.looseParts) {
                auto swing = FindSwing(mSwings, part);
                // The insertion may move the list's storage, so the search result is replaced by
                // the iterator that it returns.
                if (swing == mSwings.end()) swing = mSwings.insert(swing, {part.id, {}});
                swing->second.Advance(part, BoneOf(part.bone, slot), seconds, drift);
            }
        });
}

void Figure::Draw(Brush& brush) const {
    Painter painter(*this, brush);
    for (int slot = 0; slot < int(mSlots.size()); ++slot) {
        // All rims first, so that the shapes of a limb merge into one stroke.
        painter.ForEachShape(slot, [&](const RigShape& shape) {
            if (shape.style.rim != Rig::None) painter.Put(shape.style.rim, shape.style.width);
        });
        // An edge is drawn just before its own fill, so unlike a rim it stays visible where the
        // shape crosses an earlier one of the same slot.
        painter.ForEachShape(slot, [&](const RigShape& shape) {
            if (shape.style.edge != Rig::None) painter.Put(shape.style.edge, shape.style.width);
            painter.Put(shape.style.fill, 0);
        });
    }
}

void Figure::DrawSilhouette(Brush& brush) const {
    Painter painter(*this, brush);
    for (int slot = 0; slot < int(mSlots.size()); ++slot)
        painter.ForEachShape(slot, [&](const RigShape& shape) {
            // A shape without width counts as a detail where the rig has outlines. In a rig
            // without them that test would drop its vector shapes, so there they are all drawn.
            if (shape.sprite || shape.style.width > 0 || !mRig->hasOutlines) painter.Put(Rig::None, shape.style.width);
        });
}

// The animation is sampled between frames, so that a strike of three frames still leaves a smooth arc.
void Figure::DrawSmears(Brush& brush, const RigAnimation& asked, float time) const {
    const RigAnimation& animation = Played(asked);
    for (const Smear& smear : animation.smears) {
        const float from = std::max(smear.from, time - SmearSeconds);
        const float to = std::min(smear.to, time);
        // Skips a strike that has not begun, and one that ended longer ago than a streak lasts.
        if (to <= from) continue;

        Pose pose;
        PosedBones bones;
        std::vector<Vec2> path;
        for (int i = 0; i < SmearPoints; ++i) {
            // Runs from the newest moment back to the oldest, with both ends included: ten points
            // span nine steps.
            animation.Sample(Lerp(to, from, float(i) / (SmearPoints - 1)), pose);
            bones.Solve(*mRig, pose);
            path.push_back(bones[smear.bone].origin);
        }
        // Two rounds of corner cutting turn the 10 points into 20 and then 40.
        const Contour streak =
            Contour::Ribbon(Rounded(Rounded(path)), 2 * mRig->bones[smear.bone].smearRadius, Contour::Taper::Leaf);
        // Stays at 1 while the strike lasts. A strike that ended 0.034 seconds ago leaves 1 -
        // 0.034 / 0.085 = 0.6. The window above keeps this over zero.
        const float fade = 1 - (time - to) / SmearSeconds;
        const Color color = mRig->smearColor == Rig::None ? Colors::White : mSkin->colors[mRig->smearColor];
        // The path is already in the rig's space, so the placement is the identity.
        brush.Fill(streak.corners, streak.triangles, {}, {color.WithAlpha(SmearOpacity * fade)});
    }
}
