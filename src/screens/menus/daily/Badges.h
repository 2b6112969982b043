// The dots that tell the player that something is waiting: a free spin, free money, a finished task.
#pragma once

#include "engine/scene/Component.h"

class Image;

// Draws the image on its own object only while something is due.
class DueBadge : public Component {
public:
    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    virtual bool IsDue() const = 0;

    Ref<Image> mIcon;
};

class CasinoNotification : public DueBadge {
    bool IsDue() const override;
};

class FreeMoneyNotification : public DueBadge {
public:
    void Fields(FieldList& fields) override;

    bool GoldNotice = true;
    bool DiamondNotice = true;

private:
    bool IsDue() const override;
};

// Hides its whole object, and goes on listening while hidden.
class DailyTaskNotification : public Component {
public:
    void Awake() override;
    void UpdateStatus();
};
