/*
 * Lets a tester set the next opponent, the arena and a second-player flag, all held in static
 * values rather than in the popup. Cards and buttons write their choice there, and Refresh redraws
 * the fighter slot and the flag's colour from it. Init has to clear the line-up before anything
 * else runs, since Refresh and SelectCharacter read an optional that is empty until then.
 */
#include "screens/menus/modes/CheatNPCPopup.h"

#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CheatNPCPopup);

namespace {

// NoFighter blanks and disables the picture without a table lookup, so an empty slot needs no
// record.
void ShowFighter(Object& button, int id) {
    const Ref<Image> avatar = button.FindDeep("Avatar")->GetComponent<Image>();
    avatar->sprite = id == NoFighter ? Sprite() : ConfigDataManager::Fighter(id).avatar_full;
    avatar->SetEnabled(id != NoFighter);
}

}  // namespace

void CheatNPCPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("OkButton", OkButton);
    fields.Add("BackButton", BackButton);
    fields.Add("SecondPlayerController", SecondPlayerController);
    fields.Add("CharacterButton", CharacterButton);
    fields.Add("ButtonCancelCharacter", ButtonCancelCharacter);
    fields.Add("MapButton", MapButton);
}

void CheatNPCPopup::Awake() {
    OkButton->onClick.Subscribe(this, &CheatNPCPopup::Pop);
    BackButton->onClick.Subscribe(this, [this] {
        ClearSlots();
        Pop();
    });
    SecondPlayerController->onClick.Subscribe(this, [this] {
        *s2ndPlayer = !*s2ndPlayer;
        Refresh();
    });
    ButtonCancelCharacter.at(0)->onClick.Subscribe(this, &CheatNPCPopup::ClearSlots);
    for (int i = 0; i < std::ssize(MapButton); ++i) MapButton[i]->onClick.Subscribe(this, [this, i] { SelectMap(i); });
    BuildRoster();
}

void CheatNPCPopup::Init(const ScreenParams&) { ClearSlots(); }

void CheatNPCPopup::BuildRoster() {
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        const Ref<Object> card = Instantiate(CharacterButton->Obj(), CharacterButton->Obj().Parent());
        card->name = fighter.name;
        ShowFighter(*card, fighter.id);
        card->GetComponent<Button>()->onClick.Subscribe(this, [this, id = fighter.id] { SelectCharacter(id); });
    }
    // The template stands in the same row as its copies, so left active it would show as one more
    // card.
    CharacterButton->SetActive(false);
}

void CheatNPCPopup::SelectCharacter(int id) {
    int& slot = sSelectCharacters->value()[0];
    // A filled slot is kept: another fighter is taken only once the slot has been emptied.
    if (slot == NoFighter) slot = id;
    Refresh();
}

// A button past the end of the map table means NoMap: with 5 maps, index 5 gives -1. The pressed
// button is greyed and the others come back.
void CheatNPCPopup::SelectMap(int index) {
    *sSelectMap = index < ConfigDataManager::configBattleMap->Count() ? index : NoMap;
    for (const Ref<Button>& button : MapButton) {
        button->interactable = button != MapButton[index];
        button->GetImage()->grey = !button->interactable;
    }
}

void CheatNPCPopup::ClearSlots() {
    *sSelectCharacters = std::array{NoFighter};
    Refresh();
}

void CheatNPCPopup::Refresh() {
    ShowFighter(ButtonCancelCharacter[0]->Obj(), sSelectCharacters->value()[0]);
    SecondPlayerController->GetImage()->color = *s2ndPlayer ? Colors::Green : Colors::Red;
}
