// A scenario that asks what a player would ask: which screen is this, what does it say, what can I press?
#pragma once

#include <algorithm>

#include "engine/ui/WidgetProbe.h"
#include "framework/ui/CanvasManager.h"
#include "support/ScenarioTest.h"

class PlayerScenario : public ScenarioTest {
protected:
    std::string TopScreen() {
        Game();
        return CanvasManager::OpenScreens().back()->UIIdentifier;
    }
    bool IsOpen(std::string_view screen) { return Lists("screens", screen); }
    // The whole state is slow to gather, and most buttons that are asked for are not even showing.
    bool CanPress(std::string_view button) {
        Game();
        return !WidgetProbe::FindAll(button).empty() && Lists("buttons", button);
    }
    // What can be pressed in the game itself, which the ad banner is no part of.
    std::vector<std::string> Pressables() {
        std::vector<std::string> names;
        for (const Json state = State(); const Json& name : state["buttons"].Items())
            if (name != Json("AdBanner")) names.push_back(name.AsString());
        return names;
    }
    // The whole of a visible text, without its tags.
    bool Shows(std::string_view text) { return Lists("texts", text); }

private:
    bool Lists(std::string_view part, std::string_view entry) {
        const Json state = State();
        return std::ranges::count(state[part].Items(), Json(entry)) > 0;
    }
};
