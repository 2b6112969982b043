// Notes which pictures templates name, so that the host can read them before they are first drawn. While one of these
// lives it collects every picture that is named; they nest, as templates do.
#pragma once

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

    const std::vector<Sprite>& Collected() const { return mCollected; }

private:
    NamedPictures* mOuter;
    std::vector<Sprite> mCollected;
};
