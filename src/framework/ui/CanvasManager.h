// The screen stack. It makes screens from their templates, keeps them on four layers, caches the closed ones
// and routes the device's keys to the topmost. It stands on the interface's canvas.
#pragma once

#include <array>
#include <map>

#include "framework/core/Singleton.h"
#include "framework/ui/BaseUIMenu.h"

class Camera;
class Canvas;
class RectTransform;

inline namespace Corvane {

class CanvasManager : public SingletonMono<CanvasManager> {
public:
    static inline Event<BaseUIMenu&> EventOnMenuPushed, EventOnMenuPopped;

    void Awake() override;
    void Update() override;

    // For an identifier, the component that the root of its template holds.
    using ScreenKinds = std::map<std::string, std::string, std::less<>>;

    // Sets the templates' resource prefix and the screens' kinds, and pushes the first screen.
    static Ref<BaseUIMenu> Init(std::string dataPath, std::string_view defaultMenuIdentifier, ScreenKinds kinds = {});
    // A screen of the Menu layer first closes every popup. Without such a template, logs and opens nothing. A
    // template that is there but holds no screen, or another of the kinds than its identifier's, is damaged
    // content: it throws ContentError.
    static Ref<BaseUIMenu> Push(std::string_view identifier, const ScreenParams& initParams = {});
    // These two do not call the screen's own `Pop`. False when it was not open.
    static bool PopSelf(BaseUIMenu& menu, bool destroy = false);
    static bool Pop(std::string_view identifier);
    // Through each screen's own `Pop`, from the top down.
    static void PopAllLayer(eUILayer layer);

    static bool IsPopupShown();
    // The top screen of the highest layer that has one, at or below `topLayer`.
    static Ref<BaseUIMenu> GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
    static Ref<BaseUIMenu> GetCurrentMenuByLayer(eUILayer layer);
    static Ref<BaseUIMenu> IsSpecificUIShown(std::string_view identifier);
    // The open screen, else the cached one. Nothing is created.
    static Ref<BaseUIMenu> GetMenu(std::string_view identifier);
    // From the bottom to the top.
    static std::vector<Ref<BaseUIMenu>> OpenScreens();

    // Keeps a layer clear of a band at the top or the bottom, `height` canvas units high.
    static void SetAdsBannerSize(bool top, float height, eUILayer layer);
    // The camera whose view the canvas is drawn over. With none, it is whichever came on last.
    static void SetRenderCamera(Ref<Camera> camera);
    // An overlay above every layer. No key reaches a screen while it shows.
    static void ShowSystemLoadingPopup(bool show);
    static bool IsSystemLoadingScreenShowing();

    static Ref<Canvas> UICanvas();
    static Ref<RectTransform> UIRectTrans();
    static Ref<RectTransform> AdsRectTrans();
    // The canvas's height over 1080.
    static float ScreenScale();

private:
    using Screens = std::vector<Ref<BaseUIMenu>>;

    static Screens& Opened(eUILayer layer) { return I().mOpenedUIStack[size_t(layer)]; }
    Ref<BaseUIMenu> TakeOrCreate(const std::string& identifier);
    void RouteKeys();

    Ref<Canvas> mCanvas;
    Ref<RectTransform> mUIRectTrans, mAdsRectTrans;
    Ref<Object> mSystemLoadingPopup;
    std::string mDefaultDataPath = "UI/";
    ScreenKinds mKinds;
    std::map<std::string, Screens, std::less<>> mUICached;
    // By layer, oldest first.
    std::array<Screens, size_t(eUILayer::AlwaysOnTop) + 1> mOpenedUIStack;
    // The unscaled time after which the next key is accepted.
    double mLastKeyTime = -1;
};

}  // namespace Corvane
