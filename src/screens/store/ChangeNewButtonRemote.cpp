/*
 * Reads the ChangeNoThanks switch at each enable and shows exactly one of the two objects, so a
 * new value takes effect at the next enable.
 */
#include "screens/store/ChangeNewButtonRemote.h"

#include "data/remote/GameRemoteConfig.h"

REGISTER_COMPONENT(ChangeNewButtonRemote);

void ChangeNewButtonRemote::Fields(FieldList& fields) {
    fields.Add("BottomOld", BottomOld);
    fields.Add("BottomNew", BottomNew);
}

void ChangeNewButtonRemote::OnEnable() {
    const bool isNew = GameRemoteConfig::I().ChangeNoThanks;
    BottomNew->SetActive(isNew);
    BottomOld->SetActive(!isNew);
}
