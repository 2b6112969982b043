// The small components by which an effect looks after itself: it goes after a time, drifts, shakes or follows a path.
#pragma once

#include "engine/scene/Component.h"
#include "skills/common/SequenceMoveData.h"

class AutoDestroyFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override { Obj().Destroy(lifeTime); }

    float lifeTime = 1;
};

class AutoMoveFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Update() override { Obj().Translate(moveDirection * speed * Time::Delta()); }

    // In the world.
    Vec2 moveDirection{};
    float speed = 0;
};

class AutoShakeScale : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { Tween::ShakeScale(Obj(), shakeDuration, shake); }

    float shakeDuration = 0;
    Shake shake;
};

class SequenceMoveFX : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override { MoveAlongLegs(Obj(), MoveData); }

    std::vector<SequenceMoveData> MoveData;
};
