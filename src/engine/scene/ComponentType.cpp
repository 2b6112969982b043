/*
 * Maps component names to their types and refuses a second type of the same name.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
auto& Registry() {
    // Built on first use, because registrations run during static initialization, in no fixed
    // order between source files.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}
}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    if (!Registry().emplace(type.name, &type).second)
        throw std::logic_error("two components are named " + std::string(type.name));
    return true;
}
