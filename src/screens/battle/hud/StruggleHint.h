// Tells the player to tap while their beam is locked with the opponent's: left alone, that can last for ever.
#pragma once

#include "engine/scene/Component.h"

class StruggleHint : public Component {
public:
    void Fields(FieldList& fields) override;
    void Update() override;

    Ref<Object> Prompt;
};
