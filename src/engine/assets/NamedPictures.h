// Notes which pictures templates name, so that the host can read them before they are first drawn. While one of these
// lives it collects every picture that is named; they nest, as templates do.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/Sprite.h"

class NamedPictures {
public:
    NamedPictures();
    NamedPictures(const NamedPictures&) = delete;
    ~NamedPictures();

    // Does nothing outside a template: a table names far more pictures than are about to be seen.
    static void Note(const Sprite& picture);
    // Every picture noted in this run, once, the most recently named last.
    static const std::vector<Sprite>& All();
    // Pictures that may be wanted at any moment, as a loaded ad's are: however much is named after them, they stay
    // the most recently named. These replace those kept before.
    static void KeepAtHand(std::span<const Sprite> pictures);

    const std::vector<Sprite>& Collected() const { return mCollected; }

private:
    NamedPictures* mOuter;
    std::vector<Sprite> mCollected;
};
