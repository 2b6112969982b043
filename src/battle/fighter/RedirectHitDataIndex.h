// Sits on a fighter's skeleton, so that whatever knows only that object can arm the fighter's attack box.
#pragma once

#include "battle/fighter/HitData.h"
#include "engine/scene/Component.h"

class RedirectHitDataIndex : public Component {
public:
    void Init(std::function<void(HitDataIndexName)> callback) { mCallback = std::move(callback); }
    void SetHitDataIndex(HitDataIndexName kind) const { mCallback(kind); }

private:
    std::function<void(HitDataIndexName)> mCallback;
};
