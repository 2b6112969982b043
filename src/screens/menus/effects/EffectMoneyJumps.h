// A burst of coins or diamonds that fly from an area into their counter.
#pragma once

#include "framework/ui/BaseUIComp.h"

class MoneyPrefabs;
class RectTransform;

class EffectMoneyJumps : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // Does nothing while that counter is not on the screen.
    void SpawnMoney(bool IsCoin);

    // When they are not set, they are found by the tags "Coin" and "Diamond".
    Ref<RectTransform> recTransCoin, recTransDiamond;
    Ref<RectTransform> Area;
    Ref<MoneyPrefabs> Money;
};
