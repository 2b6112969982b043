// Helpers for an effect that is a skeleton. Both sit on the skeleton's own object.
#pragma once

#include "engine/scene/Component.h"

// Removes the object when an animation first completes.
class SpineAutoDestroy : public Component {
public:
    void Start() override;
};

// Shows only the listed attachments.
class SpineAttachmentSetup : public Component {
public:
    void Fields(FieldList& fields) override;
    void Start() override;

    // Each is "label/slot/attachment"; a shorter one is passed over.
    std::vector<std::string> AttachmentConfigs;
};
