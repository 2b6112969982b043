#include "framework/core/SceneHelpers.h"

#include "engine/scene/Component.h"

Ref<Object> Corvane::FindDeepChild(const Object& parent, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (std::ranges::equal(child.name, name, {}, lower, lower)) return child;
        if (const Ref<Object> found = FindDeepChild(child, name)) return found;
    }
    return {};
}

void Corvane::SetLayerRecursively(Object& object, Layer layer) {
    object.Walk(Search::All, [layer](Object& part) { part.layer = layer; });
}
