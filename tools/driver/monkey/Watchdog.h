// Looks at every frame for as long as it lives, and fails the command under way when the game breaks a promise:
// no fault, no negative balance, and no state that a player who keeps pressing things cannot leave.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

class BaseCharacter;
class Driver;

class Watchdog {
public:
    explicit Watchdog(Driver& driver);
    Watchdog(const Watchdog&) = delete;
    ~Watchdog();

    // The fighters are free to move, and nothing covers them.
    static bool IsFightOn();
    // Whether anything has gone on for so long that it may turn out to be stuck.
    bool IsSuspicious() const;

    // What it has seen.
    std::set<std::string> screens;
    std::set<std::string> modes;
    int fightsDecided = 0;

private:
    // A state of affairs, and how long it has lasted without a change.
    struct Spell {
        std::string state;
        double seconds = 0;
        double allowed = 0;
        bool goesOn = false;
    };

    void Look();
    void LookAtPurse();
    void LookAtScreens();
    void LookAtFight();
    void LookAtFighter(BaseCharacter& fighter, const std::string& who);
    // To be called in every frame in which the trouble holds. A new `state` starts the count again.
    void Tolerate(const std::string& trouble, double seconds, const std::string& state = {});
    [[noreturn]] void Fail(const std::string& trouble) const;

    Driver& mDriver;
    std::map<std::string, Spell> mSpells;
    // The last changes of the screen stack, oldest first, to tell how a failure came about.
    std::deque<std::pair<double, std::string>> mTrail;
    double mLastLook;
    double mFrameSeconds = 0;
    double mNextTouchTest = 0;
    bool mCanPress = true;
    bool mWasDecided = false;
};
