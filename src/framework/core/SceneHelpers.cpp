/*
 * Searches a subtree by name and sets a layer across one, both by walking the object tree.
 */
#include "framework/core/SceneHelpers.h"

#include "engine/base/Letters.h"
#include "engine/scene/Component.h"

Ref<Object> Corvane::FindDeepChild(const Object& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        // The parent itself is not tested. Comparing lengths first avoids lowering most names.
        if (child.name.size() == name.size() && ToLower(child.name) == ToLower(name)) return child;
        if (const Ref<Object> found = FindDeepChild(child, name)) return found;
    }
    return {};
}

void Corvane::SetLayerRecursively(Object& object, Layer layer) {
    object.Walk(Search::All, [layer](Object& part) { part.layer = layer; });
}
