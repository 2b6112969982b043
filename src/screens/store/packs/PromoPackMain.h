// The main menu's carousel. It pages by itself through the packs that the player does not own, opens the one it
// shows on a tap, and goes away once there is no fighter left to offer.
#pragma once

#include "engine/base/Math.h"
#include "framework/ui/BaseUIComp.h"
#include "screens/store/packs/PackList.h"

class Button;
class Image;
class PackPicture;
class Text;

class PromoPackMain : public BaseUIComp {
public:
    // A pack has been taken.
    static inline Event<> eventUpdateUIPromoPackMain;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { eventUpdateUIPromoPackMain.Unsubscribe(this); }

    // Copied once for each pack.
    Ref<Image> DOT;
    // Of every dot but the current one.
    Color colorDOT;
    Ref<PackPicture> PackImage;
    Ref<Text> TitleText, PromoPercentText;
    Ref<Button> ClickPack, NextPackButton;

private:
    void UpdateUI();
    void OnCheckPackOwner();
    void ShowNextPack();
    void EventUpdateUIPromoPackMain() { StartRoutine(SetPack()); }
    Routine NextPack(float timeToChangePack);
    Routine SetPack();

    PackList mPacks;
    std::vector<Ref<Image>> mDots;
};
