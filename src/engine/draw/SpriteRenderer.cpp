/*
 * Draws its sprite as one quad placed by its object's transform, or, as a shade, paints nothing
 * and reports its alpha as darkening.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("sprite", sprite);
    fields.Add("flipX", flipX);
    fields.Add("textureOffset", textureOffset);
    fields.Add("textureScale", textureScale);
    fields.Add("shade", shade);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || shade) return;
    Affine toWorld = Obj().ToWorld();
    // Mirrors about the pivot, which is the local origin and so stays put.
    if (flipX) toWorld.x = -toWorld.x;
    // Wrapped, so that a texture that has scrolled for hours is as sharp as a new one.
    const Vec2 offset = glm::fract(textureOffset);
    // A picture that does not repeat ignores offset and scale.
    const Bounds uv = sprite->repeats ? Bounds{offset, offset + textureScale} : DrawList::WholePicture;
    list.Quad(sprite, toWorld, sprite.LocalBounds(), GetPaint(), uv);
}

float SpriteRenderer::Darkening() const { return shade ? Clamp01(color.a) : 0; }

// Needs a sprite: LocalBounds throws on an empty one.
Bounds SpriteRenderer::WorldBounds() const { return Obj().ToWorld().Enclose(sprite.LocalBounds()); }
