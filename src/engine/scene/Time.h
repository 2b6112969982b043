// Frame time, in seconds since the run began. Plain names are game time, which the time scale slows;
// "unscaled" ones are not. Neither passes while the game is suspended.
#pragma once

class Time {
public:
    static constexpr float FixedDelta = 1.0f / 60;

    // The frame's length, or the step's inside a fixed step.
    static float Delta() { return sState.inFixedStep ? FixedDelta : sState.delta; }
    static float UnscaledDelta() { return sState.unscaledDelta; }
    static float Now() { return float(sState.now); }
    static float UnscaledNow() { return float(sState.unscaledNow); }
    // For sums and differences that must stay exact through a long run.
    static double PreciseNow() { return sState.now; }
    static double PreciseUnscaledNow() { return sState.unscaledNow; }
    static long Frame() { return sState.frame; }

    // A new scale applies from the next frame.
    static float Scale() { return sState.scale; }
    static void SetScale(float scale) { sState.scale = scale > 0 ? scale : 0; }

    // The pace that the host keeps.
    static int TargetFrameRate() { return sState.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { sState.targetFrameRate = framesPerSecond; }
    static bool VerticalSync() { return sState.verticalSync; }
    static void SetVerticalSync(bool on) { sState.verticalSync = on; }

private:
    friend class World;

    struct State {
        double now = 0;
        double unscaledNow = 0;
        double owedToFixedSteps = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        long frame = 0;
        int targetFrameRate = 60;
        bool verticalSync = false;
        bool inFixedStep = false;
    };

    // Returns the number of fixed steps that are due.
    static int BeginFrame(double realSeconds);

    static State sState;
};
