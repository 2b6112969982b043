/*
 * Turns the save store's and the preferences' reports into message popups. TellDamage gathers all
 * that loading found into one popup, while TellWriteFailure can be called repeatedly and remembers
 * which spell of failures it has already reported. Both end in Tell, which pushes the shared
 * message popup.
 */
#include "app/SaveNotices.h"

#include <fmt/format.h>

#include "app/ScreenIds.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"

namespace {

using Recovery = SaveGameManager::Recovery;

std::string WhatWasLoaded(Recovery recovery) {
    switch (recovery) {
        case Recovery::Backup:
            return "Your save was damaged, so the game loaded its backup. The last few minutes of play may be lost.";
        case Recovery::Salvage:
            return "Your save was damaged. Everything that could be read is kept; the rest starts over.";
        case Recovery::Fresh: return "Your save was damaged and could not be read, so the game starts over.";
        // Nothing was recovered, so the text is empty; TellDamage does not ask in that case.
        case Recovery::None: break;
    }
    return {};
}

// One name gives the singular sentence; two names, a and b, give "as a and b."
std::string WhereItIsKept(const std::vector<std::string>& names) {
    if (names.size() == 1) return fmt::format("The damaged copy is kept in the data folder as {}.", names[0]);
    return fmt::format("The damaged copies are kept in the data folder as {}.", fmt::join(names, " and "));
}

void Tell(std::string title, std::string text) {
    CanvasManager::Push(ScreenIds::UIPopupMessage, {std::move(title), std::move(text), Action()});
}

}  // namespace

// Save and settings damage share one popup, so neither message covers the other. If both were
// damaged, the save's sentences come first and the title is "Save Damaged".
void SaveNotices::TellDamage() {
    const SaveGameManager::LoadReport& save = SaveGameManager::I().LastLoad();
    std::vector<std::string> lines;
    if (save.recovery != Recovery::None) {
        lines.push_back(WhatWasLoaded(save.recovery));
        lines.push_back(WhereItIsKept(save.keptAs));
    }
    if (Preferences::Damaged())
        lines.push_back("The settings file was damaged and has been reset. " +
                        WhereItIsKept({Preferences::DamagedCopy()}));
    if (lines.empty()) return;
    Tell(save.recovery != Recovery::None ? "Save Damaged" : "Settings Damaged",
         fmt::format("{}", fmt::join(lines, " ")));
}

void SaveNotices::TellWriteFailure() {
    // The spell of failures that the player was last told of.
    static RunLocal<int> told;
    const SaveGameManager& store = SaveGameManager::I();
    // The spell is marked as told only once this test is passed. A spell that begins while another
    // message is up is therefore not lost: a later call reports it if writes are still failing.
    if (!store.IsWriteFailing() || *told == store.WriteFailureSpells() ||
        CanvasManager::IsSpecificUIShown(ScreenIds::UIPopupMessage))
        return;
    *told = store.WriteFailureSpells();
    Tell("Not Saved",
         "Your progress could not be saved: the data folder is full or cannot be written to. Your last save is kept.");
}
