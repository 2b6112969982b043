// The beam that struggles. When two meet and each is aimed at the other's owner, each grows by its own speed less
// the other's, until one is pushed back to its shortest and loses.
#pragma once

#include "skills/beams/Beam.h"

class SpriteRenderer;

class Kameha : public Beam {
private:
    enum class Meeting { NotYet, Struggle, PassThrough };

    float ResetSkill() override;
    void Fit() override;
    void CheckHit() override;
    // True while the two hold each other.
    bool Meet(BaseSkill& other);
    void Hit(const SkillContact& contact);

    Ref<SpriteRenderer> mRenderer;
    // In world units: the middle's picture, and the two ends together.
    float mMidWidth = 1;
    float mEndsWidth = 0;
    MultiHit mHits{5};
    // Judged once, at the first other beam.
    Meeting mMeeting = Meeting::NotYet;
    float mLastPushTime = 0;
};
