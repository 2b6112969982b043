// Scrolls the repeating picture of its object's sprite renderer sideways, without end.
#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

class Parallax : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override;
    void Update() override;

    // Whole pictures a second.
    float speed = 0.5f;

private:
    Ref<SpriteRenderer> mRenderer;
};
