// Finds room for rectangles in an area by laying them side by side on shelves of like height.
// Nothing is freed singly: the owner clears the whole area when it has filled with things no longer wanted.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

class ShelfPacker {
public:
    ShelfPacker(glm::ivec2 origin, glm::ivec2 size) : mOrigin(origin), mSize(size) {}

    // The top left corner of the room found.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Clear();

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    glm::ivec2 mOrigin;
    glm::ivec2 mSize;
    int mUsedHeight = 0;
    std::vector<Shelf> mShelves;
};
