#include "screens/battle/tutorial/TutorialCanvas.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/battle/tutorial/TutorialButton.h"
#include "screens/menus/common/MenuButtons.h"

REGISTER_COMPONENT(TutorialCanvas);

namespace {

constexpr float DimAlpha = 180.0f / 255;
constexpr float DimInSeconds = 0.5f;
constexpr float DimOutSeconds = 0.3f;
constexpr float ZoomSeconds = 0.2f;
constexpr float SmallBubbleScale = 0.5f;
constexpr float LargeHoleScale = 1.5f;

Tween ZoomFrom(Object& object, float scale) {
    Tween::KillAll(object);
    object.SetLocalScale(scale);
    return Tween::Scale(object, 1, ZoomSeconds);
}

}  // namespace

void TutorialCanvas::Fields(FieldList& fields) {
    fields.Add("Mask", Mask);
    fields.Add("HoleFrame", HoleFrame);
    fields.Add("FadeBG", FadeBG);
    fields.Add("IgnoreImage", IgnoreImage);
    fields.Add("HandHolder", HandHolder);
    fields.Check(IgnoreImage.size() == BlockerCount, "there must be seven blockers");
    fields.Check(HandHolder.size() == Mask.size(), "each mask needs a hand");
    fields.Add("Circle", Circle);
    fields.Add("MC", MC);
    fields.Add("MCImage", MCImage);
    fields.Add("TutorialText", TutorialText);
    fields.Add("KeyHintText", KeyHintText);
    fields.Add("TutorialProgressText", TutorialProgressText);
    fields.Add("ProgressFill", ProgressFill);
    fields.Add("SkipButton", SkipButton);
}

void TutorialCanvas::Awake() {
    CloseHoles();
    StatusActiveIgnoreImage(false);
    StatusActiveFadeBG(false);
    StatusActiveMC(false);
    ShowProgress({});
    BindButton(SkipButton, this, MenuTutorial::Skip);
}

void TutorialCanvas::Update() {
    if (mTutorialButton && Input::AnyTouchEnded()) std::exchange(mTutorialButton, {})->Clicked = true;
}

void TutorialCanvas::ShowTutorial() {
    const GlobalInfo& global = GlobalInfo::I();
    GlobalInfo::ChangeSpritePlatform(MCImage, global.spriteAsset_IOS.Icon_PoolTutorial,
                                     global.spriteAsset_Android.Icon_PoolTutorial);
    CloseHoles();
    StatusActiveIgnoreImage(true);
    StatusRaycastIgnoreImage(true);
}

void TutorialCanvas::ShowFadeBG() {
    Tween::KillAll(*FadeBG);
    StatusActiveFadeBG(true);
    FadeBG->color.a = 0;
    Tween::Fade(*FadeBG, DimAlpha, DimInSeconds);
}

void TutorialCanvas::HideTutorial() {
    Tween::KillAll(*FadeBG);
    Tween::Fade(*FadeBG, 0, DimOutSeconds).OnComplete([this] { SetRaytargetFadeBG(false); });
    Tween::KillAll(*MC);
    Tween::Scale(*MC, SmallBubbleScale, ZoomSeconds).OnComplete([this] { StatusActiveMC(false); });
    CloseHoles();
    StatusActiveIgnoreImage(false);
    ShowProgress({});
    mTutorialButton = nullptr;
}

void TutorialCanvas::SetMessage(bool isShow, const std::string& message, Vec2 pos, bool zoomFX) {
    StatusActiveSkipButton(true);
    StatusActiveMC(isShow);
    if (!isShow) return;
    if (zoomFX) {
        RectTransform::Of(*MC).SetAnchor(Anchor::At(pos));
        ZoomFrom(*MC, SmallBubbleScale).SetEase(Ease::OutBack);
    } else {
        Tween::KillAll(*MC);
        MC->SetLocalScale(1);
    }
    TutorialText->SetText(message);
    SetKeyHint({});
}

void TutorialCanvas::SetKeyHint(const std::string& keys) {
    KeyHintText->SetActive(!keys.empty());
    KeyHintText->SetText(keys);
}

void TutorialCanvas::ShowProgress(const std::string& progress, float share) {
    TutorialProgressText->Obj().Parent()->SetActive(!progress.empty());
    TutorialProgressText->SetText(progress);
    ProgressFill->fillAmount = share;
}

void TutorialCanvas::SetMask(int maskIndex, Vec2 targetPos, Vec2 targetSize, bool zoomFX, Vec2 handPos,
                             eTutorialInputType inputType, float maskScale) {
    if (maskIndex >= NumMask()) return;
    RectTransform& mask = *Mask[maskIndex];
    const Vec2 size = targetSize * maskScale;
    mask.SetActive(true);
    mask.SetSize(size);
    mask.Obj().SetPosition(targetPos);
    mask.Obj().SetLocalScale(1);
    if (zoomFX) ZoomFrom(mask.Obj(), LargeHoleScale);
    if (inputType == eTutorialInputType::None) return;

    SurroundHole(maskIndex, {targetPos - size / 2.0f, targetPos + size / 2.0f});
    HoleFrame->SetActive(inputType != eTutorialInputType::Drag);
    Object& hand = *HandHolder[maskIndex];
    hand.SetActive(true);
    hand.SetPosition(handPos);
    hand.GetComponent<Animator>()->SetInteger("StateIndex", int(inputType));
}

void TutorialCanvas::SurroundHole(int maskIndex, const Bounds& hole) {
    const Bounds screen = Screen();
    const bool first = maskIndex == 0;
    PlaceBlocker(first ? Right : SecondRight, {{hole.max.x, screen.min.y}, screen.max});
    PlaceBlocker(first ? Below : SecondBelow, {{hole.min.x, screen.min.y}, {hole.max.x, hole.min.y}});
    PlaceBlocker(first ? Above : SecondAbove, {{hole.min.x, hole.max.y}, {hole.max.x, screen.max.y}});
    // The second hole lies to the right of the first, whose right blocker then only spans the gap between them.
    const float from = first ? screen.min.x : IgnoreImage[Right]->Rect().WorldRect().min.x;
    PlaceBlocker(first ? Left : Right, {{from, screen.min.y}, {hole.min.x, screen.max.y}});
}

void TutorialCanvas::PlaceBlocker(Blocker blocker, const Bounds& area) {
    Image& image = *IgnoreImage[blocker];
    image.Rect().SetSize(glm::max(area.Size(), Vec2(0)));
    image.Obj().SetPosition(area.Center());
}

void TutorialCanvas::DoneTutorial(const std::string& content) {
    CloseHoles();
    TutorialText->SetText(content);
    SetKeyHint({});
}

void TutorialCanvas::CloseHoles() {
    DisableAllMask();
    SetStatusActiveHandHolder(false);
    for (const Ref<Image>& blocker : IgnoreImage) blocker->Rect().SetSize({0, 0});
    PlaceBlocker(Right, Screen());
}

void TutorialCanvas::StatusActiveIgnoreImage(bool active) {
    for (const Ref<Image>& blocker : IgnoreImage) blocker->SetActive(active);
}

void TutorialCanvas::StatusRaycastIgnoreImage(bool catches) {
    for (const Ref<Image>& blocker : IgnoreImage) blocker->raycastTarget = catches;
}

void TutorialCanvas::StatusActiveFadeBG(bool active) { FadeBG->SetActive(active); }
void TutorialCanvas::SetRaytargetFadeBG(bool catches) { FadeBG->raycastTarget = catches; }
void TutorialCanvas::StatusActiveSkipButton(bool active) { SkipButton->SetActive(active); }

void TutorialCanvas::SetStatusActiveHandHolder(bool active) {
    for (const Ref<Object>& hand : HandHolder) hand->SetActive(active);
}

void TutorialCanvas::SetPlusPosHandHolder(Vec2 newPlusPos) {
    for (const Ref<Object>& hand : HandHolder) hand->Translate(newPlusPos);
}

void TutorialCanvas::DisableAllMask() {
    for (const Ref<RectTransform>& mask : Mask) mask->SetActive(false);
}

Vec2 TutorialCanvas::TutorialCanvasSize() const { return Canvas::Size(); }
Bounds TutorialCanvas::Screen() const { return {-TutorialCanvasSize() / 2.0f, TutorialCanvasSize() / 2.0f}; }
