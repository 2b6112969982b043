/*
 * Two Start hooks for a skeleton's object: one waits for an animation to complete and destroys the
 * object, the other replaces the attachments shown with a configured list.
 */
#include "skills/effects/SkeletonFX.h"

#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(SpineAutoDestroy);
REGISTER_COMPONENT(SpineAttachmentSetup);

void SpineAutoDestroy::Start() {
    GetComponent<SkeletonAnimation>()->OnComplete.Subscribe(this, [this](TrackEntry&) { Obj().Destroy(); });
}

void SpineAttachmentSetup::Fields(FieldList& fields) { fields.Add("AttachmentConfigs", AttachmentConfigs); }

void SpineAttachmentSetup::Start() {
    SkeletonAnimation& skeleton = *GetComponent<SkeletonAnimation>();
    if (!skeleton.GetFigure()) return;
    skeleton.ClearAttachments();
    for (const std::string& config : AttachmentConfigs) {
        std::istringstream parts(config);
        std::string label, slot, attachment;
        // Of "a/b/c" the `a` is read only to get past it; `c` goes into slot `b`. An entry with
        // nothing after its second slash fails here too.
        if (getline(parts, label, '/') && getline(parts, slot, '/') && getline(parts, attachment, '/'))
            skeleton.SetAttachment(slot, attachment);
    }
}
