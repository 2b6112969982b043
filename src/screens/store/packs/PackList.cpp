/*
 * Walks one fixed list of names by index. Ownership is looked up in GameIAP on each call, so a
 * pack bought meanwhile is skipped without rebuilding the list.
 */
#include "screens/store/packs/PackList.h"

#include "data/packs/GameIAP.h"
#include "data/packs/NormalPacks.h"

PackList::PackList(const std::vector<std::string>& extra) : mNames(NormalPacks.begin(), NormalPacks.end()) {
    mNames.insert(mNames.end(), extra.begin(), extra.end());
}

bool PackList::HasSeveralUnowned() const {
    const GameIAP& packs = GameIAP::I();
    const auto isOnOffer = [&packs](const std::string& name) {
        return packs.FindPackage(name) && !packs.IsOwned(name);
    };
    return std::ranges::count_if(mNames, isOnOffer) > 1;
}

void PackList::Select(const std::string& packName) {
    if (const auto found = std::ranges::find(mNames, packName); found != mNames.end())
        mIndex = int(found - mNames.begin());
}

void PackList::Step(int direction) {
    const int count = int(mNames.size());
    for (int steps = 0; steps < count; ++steps) {
        // Adding `count` keeps the dividend from going negative: with 4 names, index 0 and
        // direction -1, (0 - 1 + 4) % 4 is 3.
        mIndex = (mIndex + direction + count) % count;
        if (!GameIAP::I().IsOwned(Current())) return;
    }
}
