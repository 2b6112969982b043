/*
 * Throws std::logic_error for a wrong Get, telling a missing entry from a mistyped one.
 */
#include "framework/ui/ScreenParams.h"

void ScreenParams::FailType(int index, std::string_view wanted) const {
    throw std::logic_error(fmt::format("screen parameter {} is {}; {} is expected", index,
                                       Has(index) ? "of another type" : "missing", wanted));
}
