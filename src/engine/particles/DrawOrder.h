// Gives everything drawn on its object and below it one sorting order, to move a whole effect behind or in front.
#pragma once

#include "engine/scene/Component.h"

class DrawOrder : public Component {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;

    int sortingOrder = 0;
};
