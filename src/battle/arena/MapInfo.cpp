/*
 * Builds the arena's colliders at start and moves the side walls every frame. Floor and ceiling
 * hang under this object and stay put, while the walls hang under the camera rig, so the
 * `BattleCamera` must exist before `Start` runs. The measured bound limits how far the walls may
 * follow the view.
 */
#include "battle/arena/MapInfo.h"

#include "battle/camera/BattleCamera.h"
#include "engine/assets/Fields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(MapInfo);

namespace {

// Thick and long enough that nothing is thrown through them or around them.
constexpr float SlabThickness = 100;
constexpr float SlabExtraLength = 1000;
constexpr float WallThickness = 1000;
// Shared between both ends, so a wall reaches 250 past the arena's height above and below.
constexpr float WallExtraHeight = 500;

Ref<BoxCollider> CreateBox(const char* name, Ref<Object> parent, Layer layer, Vec2 size) {
    const Ref<Object> object = Object::Create(name, parent);
    object->layer = layer;
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

}  // namespace

void MapInfo::Fields(FieldList& fields) {
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("sky", sky);
    fields.Add("ground", ground);
    fields.Add("p2SpawmPoint", p2SpawmPoint);
    fields.Add("p1SpawmPoint", p1SpawmPoint);
    fields.Add("MapGround", MapGround);
}

void MapInfo::Start() {
    const Ref<Object> slabs = Object::Create("MapCollider", Obj());
    const Vec2 slabSize{right - left + SlabExtraLength, SlabThickness};
    botCollider = CreateBox("bottom", slabs, Layer::MAP, slabSize);
    // Half the thickness down puts the upper face exactly on the ground line: with the ground at 0
    // the centre is at -50 and the face at 0.
    botCollider->Obj().SetLocalPosition({0, ground - SlabThickness / 2});
    topCollider = CreateBox("top", slabs, Layer::MAP, slabSize);
    topCollider->Obj().SetLocalPosition({0, sky + SlabThickness / 2});

    Object& rig = BattleCamera::Instance()->Obj();
    const Vec2 wallSize{WallThickness, sky - ground + WallExtraHeight};
    leftCollider = CreateBox("left", rig, Layer::WALL, wallSize);
    rightCollider = CreateBox("right", rig, Layer::WALL, wallSize);

    // Must come before the first `PlaceWalls`, which clamps to this bound.
    mBound = MeasureBound();
    PlaceWalls();
}

void MapInfo::Update() { PlaceWalls(); }

Bounds MapInfo::MeasureBound() const {
    Bounds bound = Bounds::Around({(left + right) / 2, (sky + ground) / 2},
                                  {std::abs(left) + std::abs(right), std::abs(sky) + std::abs(ground)});
    // Lowers the bottom edge by the gap between the ground line and the picture's lower edge.
    // `MapGround` must be set and carry a sprite renderer.
    bound.min.y -= std::abs(ground - MapGround->GetComponent<SpriteRenderer>()->WorldBounds().min.y);
    return bound;
}

void MapInfo::PlaceWalls() {
    // 500 - 5 = 495. With the view's left edge at -100 the wall's centre is at -595 and its inner
    // face at -95, which is 5 inside the view.
    constexpr float EdgeToCenter = WallThickness / 2 - LeftRightOffset;
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    const Vec2 rig = camera->Obj().Position();
    const float y = rig.y + (ground + sky) / 2;
    // Near the arena's end the bound takes over from the view's edge, so the wall stops there even
    // if the view shows more.
    leftCollider->Obj().SetPosition({std::max(rig.x + camera->GetLeft(), mBound.min.x) - EdgeToCenter, y});
    rightCollider->Obj().SetPosition({std::min(rig.x + camera->GetRight(), mBound.max.x) + EdgeToCenter, y});
}
