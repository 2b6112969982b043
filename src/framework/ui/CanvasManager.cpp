/*
 * Keeps the open screens in one stack per layer and the closed ones in a cache by identifier. Push
 * takes a screen from the cache or builds it from its template, switches it on, stacks it and
 * raises the pushed event. PopSelf takes it off its stack, caches or destroys it, and raises the
 * popped event. Update counts the active time of the top Menu screen and, unless the loading
 * overlay shows, routes keys and touches to the topmost screen. Awake must have built the layers
 * before a screen is created.
 */
#include "framework/ui/CanvasManager.h"

#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/analytics/TrackingManager.h"
#include "framework/ui/SystemLoadingPopup.h"

REGISTER_COMPONENT(CanvasManager);

namespace {

constexpr double KeyIntervalSeconds = 0.15;
constexpr float ReferenceHeight = 1080;
// Must stay in the order of the enum's values: Awake creates the layer objects in this order, and
// LayerObject finds them by that index.
constexpr eUILayer Layers[] = {eUILayer::Background, eUILayer::Menu, eUILayer::Popup, eUILayer::AlwaysOnTop};

Object& LayerObject(eUILayer layer) { return CanvasManager::UIRectTrans()->Obj().Child(int(layer)); }

bool Holds(const Object& root, std::string_view kind) {
    return std::ranges::any_of(root.Components(),
                               [kind](const auto& component) { return component->Type().name == kind; });
}

}  // namespace

void CanvasManager::Awake() {
    mCanvas = GetComponent<Canvas>();
    if (!mCanvas) mCanvas = Obj().AddComponent<Canvas>();
    mUIRectTrans = RectTransform::Create("UI", Obj());
    mAdsRectTrans = RectTransform::Create("Ads", Obj());
    for (const eUILayer layer : Layers) RectTransform::Create(std::string(EnumName(layer)), mUIRectTrans->Obj());
}

void CanvasManager::Update() {
    // Only the Menu layer's own stack is asked, so the time runs on under a popup or the loading
    // overlay.
    if (const Ref<BaseUIMenu> menu = GetCurrentMenuByLayer(eUILayer::Menu))
        menu->UpdateActiveTime(Time::UnscaledDelta());
    if (!IsSystemLoadingScreenShowing()) RouteKeys();
}

// A key that comes too soon after the last is dropped. A touch counts as one of the other buttons.
void CanvasManager::RouteKeys() {
    const double now = Time::PreciseUnscaledNow();
    if (!World::I().IsFocused() || now <= mLastKeyTime || !(Input::AnyKeyWentDown() || Input::AnyTouchBegan())) return;
    // A press at 10.00 s moves the limit to 10.15, so one at 10.10 is dropped. Dropped presses do
    // not move it further. The limit is set even if no screen is open to take the key.
    mLastKeyTime = now + KeyIntervalSeconds;
    const Ref<BaseUIMenu> top = GetCurrentMenu();
    if (!top) return;
    // What is held decides, not which key went down, and Escape is asked first: with Escape and
    // Return both held, the screen gets the back key.
    if (Input::IsHeld(Key::Escape))
        top->HandleSafeChoice();
    else if (Input::IsHeld(Key::Return))
        top->HandleNextChoice();
    else
        top->HandleOtherKeys();
}

Ref<BaseUIMenu> CanvasManager::Init(std::string dataPath, std::string_view defaultMenuIdentifier, ScreenKinds kinds) {
    I().mDefaultDataPath = std::move(dataPath);
    I().mKinds = std::move(kinds);
    return Push(defaultMenuIdentifier);
}

Ref<BaseUIMenu> CanvasManager::TakeOrCreate(const std::string& identifier) {
    const std::string path = mDefaultDataPath + identifier;
    // The lookup adds an empty entry for a new identifier, so an entry in the cache does not mean
    // that a screen is there. Of several cached screens, the one closed last is taken.
    if (Screens& cached = mUICached[identifier]; !cached.empty()) {
        const Ref<BaseUIMenu> menu = cached.back();
        cached.pop_back();
        // So that its pictures are read ahead before those of screens that were seen since.
        Resources::NamePicturesAgain(path);
        return menu;
    }
    if (!Resources::Exists(path)) {
        Log::Error("[CanvasManager] There is no screen {}", path);
        return {};
    }
    // The file is there, so one that holds no screen, or another screen, is damaged: opened as it is, it would leave
    // what waits for the screen waiting for ever. A screen of no kind that the game names is taken as it is.
    const Template screen = Resources::LoadTemplateOf<BaseUIMenu>(path);
    const Ref<BaseUIMenu> original = screen.Root().GetComponent<BaseUIMenu>();
    // Say the kinds are A: Foo and B: Bar. A template for A that holds Bar and no Foo throws; one
    // that holds neither is accepted.
    if (const auto kind = mKinds.find(identifier); kind != mKinds.end() && !Holds(screen.Root(), kind->second))
        for (const std::string& other : mKinds | std::views::values)
            if (Holds(screen.Root(), other))
                throw ContentError::Damaged(path + ".json",
                                            fmt::format("it holds a {}, not a {}", other, kind->second));
    // The layer is read from the template, because the instance needs its parent when it is made.
    // The identifier is set before Push switches the screen on, and PopSelf later files the screen
    // in the cache under it.
    const Ref<BaseUIMenu> menu = screen.InstantiateAsleep(LayerObject(original->_UILayer))->GetComponent<BaseUIMenu>();
    menu->UIIdentifier = identifier;
    return menu;
}

Ref<BaseUIMenu> CanvasManager::Push(std::string_view identifier, const ScreenParams& initParams) {
    const Ref<BaseUIMenu> menu = I().TakeOrCreate(std::string(identifier));
    if (!menu) return {};
    if (menu->_UILayer == eUILayer::Menu) PopAllLayer(eUILayer::Popup);
    menu->SetActive(true);
    // Stacked before Init, so that a screen pushed from Init lands above this one. If A's Init
    // pushes B, the stack is A, B, and B's pushed event is raised before A's.
    Opened(menu->_UILayer).push_back(menu);
    menu->Init(initParams);
    menu->ResetActiveTime();
    // Drawn in the order of the stack, also when `Init` has pushed another screen over this one.
    for (const Ref<BaseUIMenu>& open : Opened(menu->_UILayer)) open->Obj().SetAsLastSibling();
    EventOnMenuPushed.Raise(*menu);
    return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu& menu, bool destroy) {
    // Being on the stack is the test for being open, so a second call for the same screen changes
    // nothing and cannot cache it twice. Handlers of the popped event already see the stack
    // without it.
    if (std::erase(Opened(menu._UILayer), &menu) == 0) return false;
    if (menu._UILayer == eUILayer::Menu)
        TrackingManager::I().TrackMenuActiveTime(menu.UIIdentifier, menu.MenuActiveTime);
    menu.SetActive(false);
    if (destroy)
        menu.Obj().Destroy();
    else
        I().mUICached[menu.UIIdentifier].emplace_back(menu);
    EventOnMenuPopped.Raise(menu);
    return true;
}

bool CanvasManager::Pop(std::string_view identifier) {
    const Ref<BaseUIMenu> menu = IsSpecificUIShown(identifier);
    return menu && PopSelf(*menu);
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // A copy, because each Pop may remove from the stack that would otherwise be walked.
    const Screens topFirst(Opened(layer).rbegin(), Opened(layer).rend());
    for (const Ref<BaseUIMenu>& menu : topFirst) menu->Pop();
}

bool CanvasManager::IsPopupShown() { return !Opened(eUILayer::Popup).empty(); }

Ref<BaseUIMenu> CanvasManager::GetCurrentMenu(eUILayer topLayer) {
    // From Popup, for example, this asks Popup, Menu and Background in turn.
    for (int layer = int(topLayer); layer >= 0; --layer)
        if (const Ref<BaseUIMenu> menu = GetCurrentMenuByLayer(eUILayer(layer))) return menu;
    return {};
}

Ref<BaseUIMenu> CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    return Opened(layer).empty() ? nullptr : Opened(layer).back();
}

Ref<BaseUIMenu> CanvasManager::IsSpecificUIShown(std::string_view identifier) {
    for (const eUILayer layer : Layers)
        for (const Ref<BaseUIMenu>& menu : Opened(layer))
            if (menu->UIIdentifier == identifier) return menu;
    return {};
}

Ref<BaseUIMenu> CanvasManager::GetMenu(std::string_view identifier) {
    if (const Ref<BaseUIMenu> open = IsSpecificUIShown(identifier)) return open;
    const auto cached = I().mUICached.find(identifier);
    // An entry stays behind, empty, once its last screen has been taken out.
    return cached == I().mUICached.end() || cached->second.empty() ? nullptr : cached->second.back();
}

std::vector<Ref<BaseUIMenu>> CanvasManager::OpenScreens() {
    Screens screens;
    for (const eUILayer layer : Layers) std::ranges::copy(Opened(layer), std::back_inserter(screens));
    return screens;
}

void CanvasManager::SetAdsBannerSize(bool top, float height, eUILayer layer) {
    const RectTransform& root = *UIRectTrans();
    // With a height of 100, a band at the top sets the layer's upper offset to -100 and the lower
    // to 0; one at the bottom sets the lower to 100 and the upper to 0. A height of 0 clears the
    // band. The sides follow the interface's root.
    RectTransform::Of(LayerObject(layer))
        .SetOffsets({root.OffsetMin().x, top ? 0 : height}, {root.OffsetMax().x, top ? -height : 0});
    AdsRectTrans()->SetOffsets({0, top ? root.Height() : 0}, {0, top ? 0 : -root.Height()});
}

void CanvasManager::SetRenderCamera(Ref<Camera> camera) { Camera::Prefer(camera); }

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    Ref<Object>& overlay = I().mSystemLoadingPopup;
    // Made on the first call, even one that hides it, and then only switched on and off. It hangs
    // from the manager's object and not from the interface's root, whose children are found by
    // index.
    if (!overlay) {
        overlay = RectTransform::Create("SystemLoadingPopup", I().Obj())->Obj();
        overlay->AddComponent<SystemLoadingPopup>();
    }
    overlay->SetActive(show);
}

bool CanvasManager::IsSystemLoadingScreenShowing() {
    // Until the first call to ShowSystemLoadingPopup there is no overlay to ask.
    return I().mSystemLoadingPopup && I().mSystemLoadingPopup->IsActiveSelf();
}

Ref<Canvas> CanvasManager::UICanvas() { return I().mCanvas; }
Ref<RectTransform> CanvasManager::UIRectTrans() { return I().mUIRectTrans; }
Ref<RectTransform> CanvasManager::AdsRectTrans() { return I().mAdsRectTrans; }
// A canvas 1620 units high gives 1.5.
float CanvasManager::ScreenScale() { return Canvas::Size().y / ReferenceHeight; }
