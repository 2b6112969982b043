/*
 * Keeps the list of enabled arrangers and arranges them children before parents, so that a parent
 * measures sizes its children have already settled.
 */
#include "engine/ui/layout/Arranger.h"

#include "engine/scene/World.h"

namespace {

RunLocal<std::vector<Ref<Arranger>>> sLive;

int Depth(const Ref<Arranger>& arranger) {
    int depth = 0;
    for (Ref<Object> above = arranger->Obj().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

void Arranger::ArrangeAll() {
    // The sort is stable, so arrangers of equal depth keep their order between frames.
    std::ranges::stable_sort(*sLive, std::greater(), Depth);
    for (const Ref<Arranger>& arranger : *sLive) World::Guard(arranger->Obj(), [&] { arranger->Arrange(); });
}

void Arranger::OnEnable() { sLive->emplace_back(this); }

void Arranger::OnDisable() { std::erase(*sLive, this); }
