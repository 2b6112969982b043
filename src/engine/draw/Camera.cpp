/*
 * Picks the main camera and draws the world through a camera. `OnEnable` and `OnDisable` keep the
 * list from which `Main` takes the newest when no preferred camera is live. `Draw` collects the
 * live drawables from the object tree, sorts them back to front, works out the light that reaches
 * each, and then draws them in that order.
 */
#include "engine/draw/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Camera);

namespace {

RunLocal<std::vector<Ref<Camera>>> sLiveCameras;
RunLocal<Ref<Camera>> sPreferred;

struct Sighting {
    // Sorting order first, then z negated: at equal sorting order, z 5 becomes -5 and is drawn
    // before z 2, so the smaller z ends up in front.
    std::pair<int, float> order;
    const Drawable* drawable;
};

void Collect(const Object& object, float zAbove, std::vector<Sighting>& sightings) {
    // Returning here skips the children too, so a whole branch under an inactive or UI object
    // stays out.
    if (!object.IsActiveSelf() || object.layer == Layer::UI) return;
    const float z = zAbove + object.LocalZ();
    for (const auto& component : object.Components())
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()); drawable && drawable->IsLive())
            sightings.push_back({{drawable->sortingOrder, -z}, drawable});
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), z, sightings);
}

}  // namespace

Ref<Camera> Camera::Main() {
    if (*sPreferred && (*sPreferred)->IsLive()) return *sPreferred;
    return sLiveCameras->empty() ? nullptr : sLiveCameras->back();
}

void Camera::Prefer(Ref<Camera> camera) { *sPreferred = camera; }

void Camera::Fields(FieldList& fields) {
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("background", background);
}

void Camera::OnEnable() { sLiveCameras->emplace_back(this); }

void Camera::OnDisable() { std::erase(*sLiveCameras, this); }

float Camera::Aspect() const {
    const Vec2 screen = World::I().ScreenSize();
    return screen.x / screen.y;
}

Affine Camera::WorldToPixels() const {
    const Vec2 middle = World::I().ScreenSize() * 0.5f;
    // The right-hand map applies first: it moves the camera to the origin, then the world turns
    // against the camera and is scaled. With a screen 720 high and a size of 5, one unit is 360 /
    // 5 = 72 pixels.
    return Affine::From(middle, -Obj().Rotation(), Vec2(middle.y / orthographicSize)) * Affine::From(-Obj().Position());
}

void Camera::Draw(DrawList& list) const {
    std::vector<Sighting> sightings;
    Collect(World::I().Root(), 0, sightings);
    // Stable, so drawables of equal order keep tree order, with parents before their children.
    std::ranges::stable_sort(sightings, {}, &Sighting::order);

    // Each drawable is lit by what the shades in front of it let through.
    std::vector<float> light(sightings.size());
    float passed = 1;
    // Goes from the front backwards and stores the light before applying the drawable's own
    // darkening. A shade of 0.5 in front of a sprite keeps 1 itself and leaves the sprite 0.5.
    for (size_t i = sightings.size(); i-- > 0;) {
        light[i] = passed;
        passed *= 1 - sightings[i].drawable->Darkening();
    }

    const DrawList::Scope scope(list);
    // Kept from before the loop, so each light multiplies the caller's tint and not the one set
    // for the previous drawable.
    const Color tint = list.state.tint;
    list.background = background * Color{passed, passed, passed, 1};
    list.state.view = WorldToPixels();
    for (size_t i = 0; i < sightings.size(); ++i) {
        list.state.tint = tint * Color{light[i], light[i], light[i], 1};
        World::Guard(sightings[i].drawable->Obj(), [&] { sightings[i].drawable->Draw(list); });
    }
}
