// A tester's popup, which no menu leads to: it picks the next opponent from the whole roster.
#pragma once

#include <array>
#include <optional>

#include "engine/base/RunLocal.h"
#include "framework/ui/BaseUIMenu.h"

class Button;

class CheatNPCPopup : public BaseUIMenu {
public:
    static constexpr int NoMap = -1;

    // The opponent's line-up, NoFighter in an empty slot. There is none until the popup has been shown.
    static inline RunLocal<std::optional<std::array<int, 1>>> sSelectCharacters;
    static inline RunLocal<int> sSelectMap{NoMap};
    static inline RunLocal<bool> s2ndPlayer;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;

    Ref<Button> OkButton, BackButton, SecondPlayerController;
    // Copied for each fighter.
    Ref<Button> CharacterButton;
    // One for each slot, and one for each arena.
    std::vector<Ref<Button>> ButtonCancelCharacter, MapButton;

private:
    void BuildRoster();
    void SelectCharacter(int id);
    void SelectMap(int index);
    void ClearSlots();
    void Refresh();
};
