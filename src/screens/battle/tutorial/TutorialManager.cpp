#include "screens/battle/tutorial/TutorialManager.h"

#include "app/GameTracking.h"
#include "engine/assets/Fields.h"
#include "engine/base/Letters.h"
#include "screens/battle/tutorial/TutorialCanvas.h"

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Fields(FieldList& fields) { fields.Add("NormalSkillTime", NormalSkillTime); }

void TutorialManager::Start() { mTutorialCanvas = World::Find<TutorialCanvas>(); }

void TutorialManager::Update() {
    if (!OnTutorial() || !mTutorialCanvas) return;
    mTutorialCanvas->SetScaleCircle(1);
    if (mTutorialStep != eTutorialStep::None) CountLesson();
}

void TutorialManager::SkipTutorial() {
    if (const eTutorialStep lesson = mTutorialStep; lesson != eTutorialStep::None) {
        EndTutorial();
        GameTracking::SkipTutorial("battle", int(lesson));
    } else if (mTutorialUIStep != eTutorialUIStep::None) {
        const std::string step = ToLower(EnumName(mTutorialUIStep));
        EndUITutorial(true);
        GameTracking::SkipTutorial(step, 0);
    }
}
