// Searches and changes that reach through a whole subtree of the scene.
#pragma once

#include "engine/scene/Object.h"

inline namespace Corvane {

// Depth first and without regard to case, unlike `Object::FindDeep`.
Ref<Object> FindDeepChild(const Object& parent, std::string_view name);
void SetLayerRecursively(Object& object, Layer layer);
constexpr LayerMask GetRaycastValue(Layer layer) { return layer; }

}  // namespace Corvane
