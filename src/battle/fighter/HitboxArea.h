// Marks a collider as part of a fighter's body, so that whatever strikes it knows whom it has hit.
#pragma once

#include "engine/scene/Component.h"

class BaseCharacter;

class HitboxArea : public Component {
public:
    void Awake() override;

    Ref<BaseCharacter> parent;
};
