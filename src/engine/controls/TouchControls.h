// The panel that holds the joystick and the buttons. The game reads them by axis and button name; while no panel
// is shown, or for a name that no control has, every answer is zero or false.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class CanvasGroup;
class TouchControl;

class TouchControls : public Component {
public:
    // From -1 to 1.
    static float Axis(std::string_view axis);
    // True in the one frame in which the button went down.
    static bool WentDown(std::string_view button);
    static bool IsHeld(std::string_view button);

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Show(bool animated = true) { SetShown(true, animated); }
    void Hide(bool animated = true) { SetShown(false, animated); }
    bool IsShown() const { return mShown && IsLive(); }
    // Controls that lie unused for a while turn pale. This counts as using them.
    void KeepAwake() { mIdleSeconds = 0; }

private:
    static const std::vector<Ref<TouchControl>>& ShownControls();
    void SetShown(bool shown, bool animated);

    Ref<CanvasGroup> mGroup;
    std::vector<Ref<TouchControl>> mControls;
    float mIdleSeconds = 0;
    bool mShown = true;
};
