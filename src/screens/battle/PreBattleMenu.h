// The versus screen between the menus and a battle. It settles the line-up, counts the match and loads the battle
// scene behind itself, and it stays for at least a second and until the intro begins.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Image;
class Text;

class PreBattleMenu : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    // Whatever else opens on its layer is drawn above it.
    void LateUpdate() override { Obj().SetAsFirstSibling(); }

    // Called when a battle is unloaded. The screen keeps nothing of one.
    static void DeleteCache() {}

    // One for each slot of a line-up. A portrait's parent is its frame.
    std::vector<Ref<Image>> P1Image, P2Image;
    std::vector<Ref<Text>> PlayerNameText, NPCNameText;
};
