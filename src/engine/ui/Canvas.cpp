/*
 * Fits the canvas to the window's proportions and keeps it in the CanvasSystem's list while it is
 * enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(Canvas);

Vec2 Canvas::Size() {
    const Vec2 screen = World::I().ScreenSize();
    // A window of 1920 by 1080 gives a canvas of 1280 by 720, at 1.5 pixels a unit.
    return {screen.x * Height / screen.y, Height};
}

float Canvas::ScaleFactor() { return World::I().ScreenSize().y / Height; }

Affine Canvas::WorldToPixels() { return Affine::From(World::I().ScreenSize() * 0.5f, 0, Vec2(ScaleFactor())); }

void Canvas::LayOutNow() { World::Use<CanvasSystem>().Layout(); }

void Canvas::Fields(FieldList& fields) { fields.Add("order", order); }

void Canvas::Awake() {
    Obj().layer = Layer::UI;
    Obj().SetPosition({});
}

void Canvas::OnEnable() {
    RectTransform::Of(Obj()).SetSize(Size());
    World::Use<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() { World::Use<CanvasSystem>().Remove(*this); }
