#include "screens/battle/tutorial/TutorialButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(TutorialButton);

void TutorialButton::Fields(FieldList& fields) { fields.Optional("targetTransform", targetTransform); }

void TutorialButton::StartTutorial() {
    Clicked = false;
    GetComponent<Button>()->onClick.Subscribe(this, [this] { Clicked = true; });
}
