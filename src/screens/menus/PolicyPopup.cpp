#include "screens/menus/PolicyPopup.h"

#include "app/GameManager.h"
#include "app/GameTracking.h"
#include "engine/assets/Fields.h"
#include "framework/remote/FirebaseInstance.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(PolicyPopup);

namespace {

Routine CRReport(Action send) {
    const Until analyticsReady(&FirebaseInstance::HasInstance);
    co_await analyticsReady;
    send();
}

// On the start-up object, since the wait may outlast the popup.
void Report(Action send) { GameManager::I().StartRoutine(CRReport(std::move(send))); }

}  // namespace

void PolicyPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonOk", ButtonOk);
}

void PolicyPopup::Awake() { BindButton(ButtonOk, this, &PolicyPopup::Ok); }

void PolicyPopup::Init(const ScreenParams&) {
    *IsClosedPolicyPopup = false;
    Report(GameTracking::EnterPolicy);
}

void PolicyPopup::Ok() {
    Pop();
    *IsClosedPolicyPopup = true;
    Report(GameTracking::ExitPolicy);
}
