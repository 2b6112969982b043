// The main menu's row of pack banners. It shows the first few that the player can still take; when one is taken
// it goes for good, and the first of those waiting gets its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/BaseUIComp.h"

class MainMenu_BigPromo;

class PromoStrip : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The banners still in play.
    std::vector<Ref<MainMenu_BigPromo>> PromoPack;

private:
    static constexpr size_t ShownBanners = 4;

    Routine CRPromoPackThread();
    void ShowBanners();
    void UpdatePromoPackVisibility();
    void DropBanners(const std::function<bool(const std::string& packName)>& isTaken);
};
