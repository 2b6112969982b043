/*
 * Shows one pack of its list at a time. The timer, the next button and the event of a taken pack
 * meet in ShowNextPack, which steps the list and then has UpdateUI repaint from its current entry.
 * Awake has to make the dots first, because UpdateUI matches dots to names by index.
 */
#include "screens/store/packs/PromoPackMain.h"

#include "app/ScreenIds.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/store/packs/PackCheckout.h"
#include "screens/store/packs/PackPicture.h"

REGISTER_COMPONENT(PromoPackMain);

namespace {

constexpr float SecondsPerPack = 5;

// For a fighter reward, `Amount` holds the fighter's id and not a quantity.
bool IsUnlocked(const RewardInfo& fighter) { return GameData::I().IsUnlockedFighter(fighter.Amount); }

}  // namespace

void PromoPackMain::Fields(FieldList& fields) {
    fields.Add("DOT", DOT);
    fields.Add("colorDOT", colorDOT);
    fields.Add("PackImage", PackImage);
    fields.Add("TitleText", TitleText);
    fields.Optional("PromoPercentText", PromoPercentText);
    fields.Add("ClickPack", ClickPack);
    fields.Add("NextPackButton", NextPackButton);
}

void PromoPackMain::Awake() {
    while (mDots.size() < mPacks.Names().size())
        mDots.push_back(Instantiate(DOT->Obj(), DOT->Obj().Parent())->GetComponent<Image>());
    // The template is not in `mDots`, so UpdateUI would never hide it; left on, it would be one
    // dot too many.
    DOT->SetActive(false);
    // The name is read at the tap, so the popup opens for whichever pack the carousel has reached
    // by then.
    BindButton(ClickPack, this, [this] {
        CanvasManager::Push(ScreenIds::UIPopupIAPPack, {mPacks.Current(), ScreenIds::UIMenuMain});
    });
    NextPackButton->onClick.Subscribe(this, &PromoPackMain::ShowNextPack);
}

void PromoPackMain::OnEnable() {
    eventUpdateUIPromoPackMain.Subscribe(this, &PromoPackMain::EventUpdateUIPromoPackMain);
    StartRoutine(NextPack(SecondsPerPack));
    // It may have been taken on another screen, or in an earlier run.
    if (GameIAP::I().IsOwned(mPacks.Current())) mPacks.Step(1);
    UpdateUI();
}

void PromoPackMain::UpdateUI() {
    const GameIAP& packs = GameIAP::I();
    // This also steers the timer: NextPack turns the page only while this button is visible.
    NextPackButton->SetActive(mPacks.HasSeveralUnowned());
    for (int i = 0; i < int(mDots.size()); ++i) {
        mDots[i]->SetActive(!packs.IsOwned(mPacks.Names()[i]));
        mDots[i]->color = i == mPacks.Index() ? Colors::White : colorDOT;
    }
    const PackageInfo* package = packs.FindPackage(mPacks.Current());
    TitleText->SetText(package ? package->Title : "");
    PackImage->Show(mPacks.Current());
    PackImage->PopIn();
    const int percent = GameIAP::GetPackPercentOff(mPacks.Current());
    if (PromoPercentText && percent > 0) PromoPercentText->SetText(DiscountText(percent));
    OnCheckPackOwner();
}

void PromoPackMain::OnCheckPackOwner() {
    const PackageInfo* universal = GameIAP::I().FindPackage(GameIAP::UNIVERSE_Pack);
    const PackageInfo* last = GameIAP::I().FindPackage(GameIAP::DC_Pack);
    // all_of is true for an empty list, so without the check for empty rewards a universal pack
    // that lists nothing would count as fully unlocked and could hide the carousel.
    if (!universal || universal->Rewards.empty() || !last) return;
    if (std::ranges::all_of(universal->Rewards, IsUnlocked) && std::ranges::any_of(last->Rewards, IsUnlocked))
        SetActive(false);
}

void PromoPackMain::ShowNextPack() {
    mPacks.Step(1);
    UpdateUI();
}

Routine PromoPackMain::NextPack(float timeToChangePack) {
    while (true) {
        co_await Seconds(timeToChangePack);
        // The loop goes on while the button is hidden, so paging resumes by itself once there are
        // several packs to show again.
        if (NextPackButton->Obj().IsActiveInHierarchy()) ShowNextPack();
    }
}

Routine PromoPackMain::SetPack() {
    co_await Seconds(0);
    ShowNextPack();
}
