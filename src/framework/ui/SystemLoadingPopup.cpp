/*
 * Builds the loading overlay in code: a dimmed background and a text over it. Update keeps it the
 * last of its siblings and moves the text's dots.
 */
#include "framework/ui/SystemLoadingPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"

namespace {
constexpr Color Dimmed{0, 0, 0, 0.75f};
// Of the screen's shorter side.
constexpr float FontShare = 80.0f / 1080;
constexpr const char* TextBySecond[] = {"Loading.  ", "Loading.. ", "Loading..."};
}  // namespace

void SystemLoadingPopup::Awake() {
    _UILayer = eUILayer::AlwaysOnTop;
    const Ref<Image> background = RectTransform::Create("Background", Obj())->Obj().AddComponent<Image>();
    background->color = Dimmed;
    background->raycastTarget = true;

    const Vec2 screen = CanvasManager::UIRectTrans()->Size();
    mWaitText = RectTransform::Create("WaitText", Obj())->Obj().AddComponent<Text>();
    mWaitText->color = Colors::White;
    // On 1920 by 1080 the shorter side is 1080, which gives a size of 80.
    mWaitText->fontSize = FontShare * std::min(screen.x, screen.y);
    mWaitText->SetText("Loading...");
}

void SystemLoadingPopup::Update() {
    Obj().SetAsLastSibling();
    // At 7.9 s the whole seconds are 7, and 7 % 3 = 1 picks the text with two dots.
    mWaitText->SetText(TextBySecond[size_t(Time::UnscaledNow()) % std::size(TextBySecond)]);
}
