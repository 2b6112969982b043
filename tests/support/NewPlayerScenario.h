// A player who starts the game for the first time and does as the tutorials say, with touches alone.
#pragma once

#include "screens/battle/tutorial/TutorialSteps.h"
#include "support/PlayerScenario.h"

class NewPlayerScenario : public PlayerScenario {
protected:
    struct Lesson {
        eTutorialStep step;
        const char* message;
        const char* touches;
    };

    static constexpr Lesson Lessons[] = {
        {eTutorialStep::Move, "Drag the left control to move your fighter!", "stick 1 0; wait 1.6; stick 0 0"},
        {eTutorialStep::Fight, "Press Fight Button to fight!", "tap ATK-Button; tap ATK-Button; tap ATK-Button"},
        {eTutorialStep::Block, "Hold Block Button to defend enemy attack!",
         "wait 1; down BLOCK-Button; wait 1.6; up BLOCK-Button"},
        {eTutorialStep::KI, "Press Energy Button to fire a Energy!", "wait 1; tap KI-Button; wait 1; tap KI-Button"},
        {eTutorialStep::SuperKI, "Press Ultimate Button to play Ultimate Skill!", "tap ULTIMATE-Button"},
    };
    static constexpr const char* ClosingTitle = "DONE TUTORIAL!";

    // Runs until the text shows, and ends the test if it never does.
    void AwaitText(const std::string& text, float seconds = 20) {
        constexpr float Glance = 0.1f;
        for (float waited = 0; !Shows(text); waited += Glance) {
            if (waited > seconds) throw std::runtime_error('"' + text + "\" never showed: " + State()["texts"].Dump());
            Game().Wait(Glance);
        }
    }

    // Stops where the lesson `until` asks for its touch, or else at the closing message.
    void PlayLessons(eTutorialStep until = eTutorialStep::None) {
        for (const Lesson& lesson : Lessons) {
            AwaitText(lesson.message);
            if (lesson.step == until) return;
            Do(lesson.touches);
        }
        AwaitText(ClosingTitle);
    }

    // From the closing message of the lessons to the popup that pays.
    void WinFirstFight() { Do("tap ButtonYes; wait 4; fight; until Popup/WinStoryPopup; wait 1"); }

    // Turns down whatever ads and offers come, until the screen stays in front.
    void DeclineUpTo(std::string_view screen) {
        constexpr int Patience = 60;
        constexpr int CalmSeconds = 3;
        for (int second = 0, calm = 0; second < Patience; ++second) {
            Game().Wait(1);
            calm = TopScreen() == screen && !CanPress("AdClose") ? calm + 1 : 0;
            if (calm == CalmSeconds) return;
            for (const std::string button : {"AdClose", "ButtonNo", "CloseButton", "ButtonBack", "BackButton"})
                if (CanPress(button) && (button == "AdClose" || TopScreen().starts_with("Popup/"))) {
                    Do("tap " + button);
                    break;
                }
        }
        throw std::runtime_error(std::string(screen) + " never came to the front: " + State()["screens"].Dump());
    }
};
