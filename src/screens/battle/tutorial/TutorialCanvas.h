// The overlay that both tutorials draw on: the dimming, the holes that mark a control, the blockers that keep
// touches from everything else, the pointing hands and the message bubble. Its origin is the screen's centre.
#pragma once

#include "framework/ui/BaseUIComp.h"
#include "screens/battle/tutorial/TutorialSteps.h"

class Button;
class Image;
class RectTransform;
class Text;
class TutorialButton;

class TutorialCanvas : public BaseUIComp {
public:
    // The entries of `IgnoreImage`: around the first hole, then around the second.
    enum Blocker { Right, Left, Below, Above, SecondRight, SecondBelow, SecondAbove, BlockerCount };

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Update() override;

    // Blocks the whole screen, until `SetMask` opens a hole.
    void ShowTutorial();
    void ShowFadeBG();
    void HideTutorial();
    // `pos` is in fractions of the screen, from its bottom left. Without the zoom the bubble stays where it is.
    void SetMessage(bool isShow, const std::string& message, Vec2 pos, bool zoomFX);
    // The keys that do what the message asks; empty for none. A new message clears it.
    void SetKeyHint(const std::string& keys);
    // The counter of a lesson, with a bar that is `share` full. An empty text hides both.
    void ShowProgress(const std::string& progress, float share = 0);
    // A hole without a gesture gets neither blockers nor a hand.
    void SetMask(int maskIndex, Vec2 targetPos, Vec2 targetSize, bool zoomFX, Vec2 handPos,
                 eTutorialInputType inputType, float maskScale);
    // Between two lessons: closes the holes and shows the praise.
    void DoneTutorial(const std::string& content);

    // The next finger to be lifted, anywhere, counts as a press of this button.
    void StatusClickAll(Ref<TutorialButton> button) { mTutorialButton = button; }
    void StatusActiveIgnoreImage(bool active);
    void StatusRaycastIgnoreImage(bool catches);
    void StatusActiveEffectCircle(bool active) { Circle->SetActive(active); }
    void SetScaleCircle(float scale) { Circle->SetLocalScale(scale); }
    void StatusActiveMC(bool active) { MC->SetActive(active); }
    void StatusActiveFadeBG(bool active);
    void SetRaytargetFadeBG(bool catches);
    void StatusActiveSkipButton(bool active);
    void SetStatusActiveHandHolder(bool active);
    void SetPlusPosHandHolder(Vec2 newPlusPos);
    void DisableAllMask();
    int NumMask() const { return int(Mask.size()); }
    Vec2 TutorialCanvasSize() const;

    std::vector<Ref<RectTransform>> Mask;
    // Frames the first hole. A drag's hole is a whole region, so there the hand frames the joystick instead.
    Ref<Object> HoleFrame;
    Ref<Image> FadeBG;
    std::vector<Ref<Image>> IgnoreImage;
    // One for each mask. Its animator's "StateIndex" selects the gesture.
    std::vector<Ref<Object>> HandHolder;
    Ref<Object> Circle;
    // The message bubble and its icon.
    Ref<Object> MC;
    Ref<Image> MCImage;
    Ref<Text> TutorialText;
    Ref<Text> KeyHintText;
    // Shown and hidden through its parent.
    Ref<Text> TutorialProgressText;
    Ref<Image> ProgressFill;
    Ref<Button> SkipButton;

private:
    Bounds Screen() const;
    void CloseHoles();
    void PlaceBlocker(Blocker blocker, const Bounds& area);
    void SurroundHole(int maskIndex, const Bounds& hole);

    Ref<TutorialButton> mTutorialButton;
};
