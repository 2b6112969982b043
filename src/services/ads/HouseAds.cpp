/*
 * Runs the house ads from loading to closing. Load marks an id as ready and makes a card ahead;
 * Show queues the opening, which uses up the id, puts the card up and suspends the world.
 * StepSuspended then drives the card until it is dismissed, and closing it resumes the world and
 * reports the end. Notices pass through the answer queue, except those of OpenCard, which itself
 * runs from that queue.
 */
#include "services/ads/HouseAds.h"

#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/Answers.h"
#include "services/ads/AdCard.h"

namespace {

constexpr const char* Network = "house";
constexpr const char* CardLayout = "Ads/Card";

Vec2 EdgePoint(BannerPlace place) {
    // Indexed by BannerPlace, so the order must match the enum's; y is 1 at the top.
    constexpr Vec2 Points[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
    return Points[size_t(place)];
}

}  // namespace

void HouseAds::SetFilling(bool filling) {
    mFilling = filling;
    // A card that was already made stays, and serves a later show.
    if (!filling) mLoaded.clear();
}

void HouseAds::Tell(std::function<void(AdListener&)> notice) const {
    // Bound to the listener of this moment, which is tested only when the notice runs.
    Answers::Post([listener = mListener, notice] {
        if (listener) notice(*listener);
    });
}

void HouseAds::Initialize(const std::string&, Ref<AdListener> listener) {
    mListener = listener;
    Tell(&AdListener::OnInitialized);
}

void HouseAds::Load(AdFormat format, const std::string& id) {
    // Captured by copy, since the notice runs after the caller's id may be gone.
    if (!mFilling) return Tell([=](AdListener& listener) { listener.OnLoadFailed(format, id, "NoFill"); });
    mLoaded.insert(id);
    // One card made ahead serves both full-screen formats, whichever id is shown first.
    if (format != AdFormat::Banner && !mNextCard) PrepareCard();
    Tell([=](AdListener& listener) { listener.OnLoaded(format, id); });
}

// The ads take turns. Each is a set of parameters for the layout's template, and is a scene of its own. An ad that
// the layout cannot take is the list's fault: the layout's own faults name the layout.
Template HouseAds::NextAd(std::string_view layout) {
    const std::string file = "Ads/HouseAds.json";
    std::vector<Json> ads;
    ReadValue(ads, Resources::ReadJson("Ads/HouseAds"), ReadContext(file));
    if (ads.empty()) throw ContentError::Damaged(file, "it names no ad");
    // Banners and cards share this count: with three ads, the fourth one made is the first ad
    // again.
    const Json& chosen = ads[mAdsShown++ % ads.size()];
    if (!chosen.IsObject()) throw ContentError::Damaged(file, chosen.Dump() + " is no set of parameters");
    try {
        // Composed as it is, so that each parameter still names the list.
        const Json ad = Json::Object({{"name", "HouseAd"}, {"extends", layout}, {"set", chosen}});
        return Template(ComposeJson(ad, file), ReadContext(file), "HouseAd");
    } catch (const AssetError& error) {
        throw ContentError::Damaged(file, error.what());
    }
}

void HouseAds::PrepareCard() {
    // Stands before NextAd, so that it is in place while the template is composed and can then
    // tell what was collected.
    const NamedPictures named;
    mNextCard = NextAd(CardLayout);
    NamedPictures::KeepAtHand(named.Collected());
}

void HouseAds::CreateBanner(const std::string& id, BannerPlace place) {
    mBannerPlace = place;
    Load(AdFormat::Banner, id);
}

void HouseAds::ShowBanner(const std::string& id) {
    // Unlike a card's, a banner's id stays loaded after showing, so it can be hidden and shown
    // again.
    if (mBanner || !mLoaded.contains(id)) return;
    mBanner = NextAd("Ads/Banner").Instantiate(World::I().Root());
    const Ref<Button> strip = mBanner->GetComponentInChildren<Button>();
    strip->onClick.Subscribe(this,
                             [this] { Tell([](AdListener& listener) { listener.OnClicked(AdFormat::Banner); }); });
    RectTransform& rect = RectTransform::Of(strip->Obj());
    // With anchor and pivot at one point, (0.5, 0) for BottomCenter, the strip is placed by its
    // own bottom middle against that of its parent.
    rect.SetAnchor(Anchor::At(EdgePoint(mBannerPlace)));
    rect.SetPivot(EdgePoint(mBannerPlace));
}

void HouseAds::HideBanner(const std::string&) {
    // Emptied first, so hiding twice does nothing and a later show makes a new strip.
    if (const Ref<Object> banner = std::exchange(mBanner, nullptr)) {
        banner->SetActive(false);
        banner->Destroy();
    }
}

void HouseAds::Show(AdFormat format, const std::string& id) {
    Answers::Post([=, this] { OpenCard(format, id); });
}

void HouseAds::OpenCard(AdFormat format, const std::string& id) {
    // The open card is tested first, so an id refused for that reason is not erased and can be
    // shown later.
    if (mCard || mLoaded.erase(id) == 0) return mListener->OnDisplayFailed(format);
    // Needed when two ids were loaded before a show: the first used up the one card made ahead.
    if (!mNextCard) PrepareCard();
    mCard = std::exchange(mNextCard, {}).Instantiate(World::I().Root())->GetComponent<AdCard>();
    NamedPictures::KeepAtHand({});
    mCard->Begin(format == AdFormat::Rewarded);
    mCardFormat = format;
    mListener->OnDisplayed(format);
    mListener->OnRevenuePaid(format, 0, Network);
    World::I().SetSuspended(true);
}

void HouseAds::StepSuspended(float realSeconds) {
    // A second suspension is the player's leaving, which holds the card too.
    if (!mCard || World::I().Suspensions() > 1) return;
    CanvasSystem& canvases = World::Use<CanvasSystem>();
    // The card covers the screen, so no touch reaches the game's own widgets.
    Input::BeginFrame();
    canvases.HandleInput();
    mCard->Advance(realSeconds);
    // After the step, so that the layout takes in the text it has just changed.
    canvases.Layout();
    if (mCard->IsDismissed() || Input::WentDown(Key::Escape)) CloseCard();
}

void HouseAds::CloseCard() {
    const Ref<AdCard> card = std::exchange(mCard, nullptr);
    card->SetActive(false);
    card->Obj().Destroy();
    World::I().SetSuspended(false);
    // A card closed at 2 seconds earns nothing. From 3 seconds on, the reward is queued ahead of
    // the hiding, so the listener hears of it first.
    if (mCardFormat == AdFormat::Rewarded && card->HasRunItsCourse()) Tell(&AdListener::OnRewardReceived);
    // The format is copied, as another card may have changed the member before the notice runs.
    Tell([format = mCardFormat](AdListener& listener) { listener.OnHidden(format); });
}
