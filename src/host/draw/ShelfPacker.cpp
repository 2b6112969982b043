/*
 * Puts each rectangle on the lowest shelf that has room, and opens a new shelf when none fits or
 * the best is far too tall.
 */
#include "host/draw/ShelfPacker.h"

namespace {

// New shelves are rounded up to this, so that things of nearly one height share them.
constexpr int HeightStep = 8;

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x > mSize.x) return std::nullopt;

    Shelf* best = nullptr;
    for (Shelf& shelf : mShelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= mSize.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    // A height of 20 rounds up to 24, so a shelf taller than 36 is wasteful. It is still used when
    // there is no room for a new one.
    const bool wasteful = !best || best->height > height + height / 2;
    if (wasteful && mUsedHeight + height <= mSize.y) {
        best = &mShelves.emplace_back(Shelf{mUsedHeight, height, 0});
        mUsedHeight += height;
    }
    if (!best) return std::nullopt;

    const glm::ivec2 corner = mOrigin + glm::ivec2(best->usedWidth, best->top);
    best->usedWidth += size.x;
    return corner;
}

void ShelfPacker::Clear() {
    mShelves.clear();
    mUsedHeight = 0;
}
