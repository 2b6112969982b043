/*
 * Hides the button at each enable and shows it again after durationToActive seconds, finding it
 * among the children when the template names none.
 */
#include "screens/store/ActiveNoThanksButton.h"

#include "app/GlobalInfo.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ActiveNoThanksButton);

void ActiveNoThanksButton::Fields(FieldList& fields) { fields.Optional("ButtonNo", ButtonNo); }

Routine ActiveNoThanksButton::CRReveal() {
    if (!ButtonNo) ButtonNo = Obj().GetComponentInChildren<Button>(Search::All);
    ButtonNo->SetActive(false);
    co_await Seconds(GlobalInfo::durationToActive);
    ButtonNo->SetActive(true);
}
