/*
 * Lends each `Tracked` a slot from a free list and takes it back on destruction. The deque grows
 * only when the list is empty, and growing it at the end leaves existing slots where they are.
 */
#include "engine/base/Ref.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>

Tracked::Slot* Tracked::sFreeSlots = nullptr;

Tracked::Tracked() {
    // Never destroyed: statics that hold handles may outlive any other static.
    static auto* const slots = new std::deque<Slot>;
    if (!sFreeSlots) sFreeSlots = &slots->emplace_back();
    mSlot = std::exchange(sFreeSlots, sFreeSlots->nextFree);
}

Tracked::~Tracked() {
    // Refs that stored the old generation turn empty here, and stay so when the slot is reused.
    ++mSlot->generation;
    mSlot->nextFree = std::exchange(sFreeSlots, mSlot);
}

void ThrowEmptyRef(std::string_view type) { throw std::logic_error(fmt::format("used an empty handle to a {}", type)); }
