// Starts the game and watches over its life: it loads the tables and the save, sends the player to the main menu
// or the first fight, and saves now and then and on every interruption. It also carries the two line-ups.
#pragma once

#include <array>

#include "data/GameEnums.h"
#include "engine/base/RunLocal.h"
#include "framework/core/Singleton.h"

class Camera;

inline namespace Corvane {
class BaseUIMenu;
}

class GameManager : public SingletonMono<GameManager> {
public:
    using LineUp = std::array<int, 1>;

    static constexpr bool IsPlatformIOS = false;

    // Set by a message popup, and waited on by whoever opened it.
    static inline RunLocal<bool> IsRewardPopup;
    static inline RunLocal<bool> IsTurnOnOffBlackScreenEffect;

    void Fields(FieldList& fields) override;
    void Start() override { InitConfigData(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The save has been loaded, so the player's records exist.
    bool IsInited() const { return mInited; }
    // Starts the ads loading, once a run.
    void UpdateAdThread();

    // The id of an AI row for the next battle's difficulty.
    static int RandomAILevel();
    // Any fighter but `p1`.
    static int RandomFighter(bool allowLocked, int p1);
    static bool CanShowInterstitial();
    // Asks, once a run and where the platform wants it, for leave to track.
    static void ATTCheck();

    // Switched off while a battle runs.
    Ref<Camera> UICamera;
    // The fighters of the next battle.
    LineUp P1FighterID{NoFighter};
    LineUp P2FighterID{NoFighter};

private:
    void InitConfigData();
    void OnConfigLoaded();
    void SetupSystem();
    void OnBannerChanged(bool show);
    void OnUpdateParam();
    void SaveOnInterrupt();
    static void SaveChanges();
    static void TellWriteFailure();
    Routine NextInGame();
    Routine CRAutoSave();
    Routine CRSaveChanges();
    Routine CRFirstPlay(bool statusShowAvatar);

    static inline RunLocal<bool> NeedUpdateAdThread{true};
    static inline RunLocal<bool> attChecked;

    Ref<BaseUIMenu> mFirstMenu;
    RoutineHandle mFallback;
    bool mInited = false;
    bool mMainMenuPushed = false;
    bool mSaveInInterrupt = false;
    double mLastInterruptTime = -1;
};
