/*
 * Notes each picture with the innermost living scope; a closing scope hands its collection to the
 * one around it, and the outermost to the run's list.
 */
#include "engine/assets/NamedPictures.h"

#include <utility>

#include "engine/base/RunLocal.h"

namespace {

NamedPictures* sInnermost = nullptr;
RunLocal<std::vector<Sprite>> sAll;
RunLocal<std::vector<Sprite>> sAtHand;

void MoveToBack(std::vector<Sprite>& pictures, const Sprite& picture) {
    // Erasing first keeps a picture from appearing twice: A, B, C with A named again becomes B, C,
    // A.
    std::erase(pictures, picture);
    pictures.push_back(picture);
}

}  // namespace

NamedPictures::NamedPictures() : mOuter(std::exchange(sInnermost, this)) {}

NamedPictures::~NamedPictures() {
    sInnermost = mOuter;
    for (const Sprite& picture : mCollected) MoveToBack(mOuter ? mOuter->mCollected : *sAll, picture);
    // Done after the collected pictures have moved, so that the kept ones end up last.
    if (!mOuter)
        for (const Sprite& picture : *sAtHand) MoveToBack(*sAll, picture);
}

void NamedPictures::Note(const Sprite& picture) {
    if (sInnermost) MoveToBack(sInnermost->mCollected, picture);
}

const std::vector<Sprite>& NamedPictures::All() { return *sAll; }

void NamedPictures::KeepAtHand(std::span<const Sprite> pictures) {
    sAtHand->assign(pictures.begin(), pictures.end());
    for (const Sprite& picture : pictures) MoveToBack(*sAll, picture);
}
