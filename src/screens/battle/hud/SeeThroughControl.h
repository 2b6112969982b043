// Fades a touch control while a fighter is behind it, so that a fight in the arena's corner stays in sight.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

class SeeThroughControl : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    bool HidesAFighter() const;

    Ref<CanvasGroup> mGroup;
};
