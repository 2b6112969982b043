// The device's wall clock. Frame time is apart from it: see Time.
#pragma once

#include <chrono>

class Clock {
public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    virtual ~Clock() = default;
    virtual Instant UtcNow() const = 0;
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    Instant UtcNow() const override { return now; }
    void Advance(double seconds) {
        now += std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds));
    }

    Instant now = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1} + std::chrono::hours{12};
};
