// Delivers the embedded services' answers in order, with the next input and never inside the call that asked.
#pragma once

#include <deque>

#include "engine/scene/World.h"

class Answers : public System {
public:
    static void Post(Action answer) { World::Use<Answers>().mWaiting.push_back(std::move(answer)); }

    void HandleInput() override {
        while (!mWaiting.empty()) {
            const Action answer = std::move(mWaiting.front());
            mWaiting.pop_front();
            answer();
        }
    }

private:
    std::deque<Action> mWaiting;
};
