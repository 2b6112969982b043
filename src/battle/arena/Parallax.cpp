/*
 * Derives the offset from the clock rather than adding to it: at speed 0.5, three seconds give 1.5
 * pictures.
 */
#include "battle/arena/Parallax.h"

#include "engine/assets/Fields.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENT(Parallax);

void Parallax::Fields(FieldList& fields) { fields.Add("speed", speed); }

void Parallax::Start() { mRenderer = GetComponent<SpriteRenderer>(); }

void Parallax::Update() { mRenderer->textureOffset = {Time::Now() * speed, 0}; }
