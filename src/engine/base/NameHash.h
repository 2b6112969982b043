// The 32-bit id that can stand in for a name (FNV-1a).
#pragma once

#include <cstdint>
#include <string_view>

constexpr int NameHash(std::string_view name) {
    constexpr uint32_t Basis = 2166136261u, Prime = 16777619u;
    uint32_t hash = Basis;
    for (const char letter : name) hash = (hash ^ uint8_t(letter)) * Prime;
    return int(hash);
}
