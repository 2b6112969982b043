// The base of every screen and popup. The screen stack makes one from its template, shows it on its layer and
// sends it the device's keys while it is the topmost.
#pragma once

#include "framework/ui/BaseUIComp.h"
#include "framework/ui/ScreenParams.h"

inline namespace Corvane {

// Higher layers are drawn above lower ones.
enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };

class BaseUIMenu : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // On every push, after `OnEnable`.
    virtual void Init(const ScreenParams& /*initParams*/) {}
    // Closes the screen into the cache.
    virtual void Pop();
    // The back key.
    virtual void HandleSafeChoice() {}
    // The confirm key.
    virtual void HandleNextChoice() {}
    virtual void HandleOtherKeys() {}

    bool IsUnique() const { return _Unique; }
    bool CanDestroy() const { return _canDestroy; }
    void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
    void ResetActiveTime() { MenuActiveTime = 0; }

    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = true;
    bool _canDestroy = false;
    std::string UIIdentifier;
    // Unscaled seconds as the top of the Menu layer, since the last push.
    float MenuActiveTime = 0;
};

}  // namespace Corvane
