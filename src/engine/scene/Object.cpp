/*
 * Keeps the tree in which each parent owns its children and a child points back to its parent.
 * Moving an object hands its ownership from one list to another. A switch or a move recomputes the
 * active flags downwards, and then the affected components are told.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/World.h"

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return World::I().Place(std::unique_ptr<Object>(new Object(std::move(name))), parent);
}

Object::~Object() = default;

std::string Object::Path() const { return Parent() ? mParent->Path() + '/' + name : name; }

void Object::SetActive(bool active) {
    if (std::exchange(mActiveSelf, active) != active) RefreshActivity();
}

void Object::Destroy(float afterSeconds) {
    if (mDoomed) return;
    // Only an immediate destruction sets the mark, so an object with a delayed one can still be
    // destroyed sooner.
    mDoomed = afterSeconds <= 0;
    World::I().ScheduleDestruction(*this, afterSeconds);
}

// The world's root is hidden from callers: an object directly below it reports no parent and
// counts as a scene.
Ref<Object> Object::Parent() const { return World::IsRoot(mParent) ? nullptr : mParent; }

Ref<Object> Object::Scene() { return Parent() ? mParent->Scene() : this; }

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (!parent) parent = Scene();
    if (parent == mParent) return;
    // Checked before `Detach`, since a loop would cut the whole subtree off from the tree.
    if (parent->IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " below itself");
    parent->Adopt(Detach(), keep);
    // Goes by index because a callback may add components and so move the vector's storage.
    for (size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnParentChanged();
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : mChildren) children.emplace_back(*child);
    return children;
}

// Needs a parent whose list holds this object, as the search has no other end.
int Object::SiblingIndex() const {
    // From the back, where the short-lived objects are.
    int index = mParent->ChildCount() - 1;
    while (mParent->mChildren[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = mParent->mChildren;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, mParent->ChildCount() - 1);
    // Among A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C. The others keep
    // their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    for (const auto& child : mChildren)
        if (child->name == childName) return *child;
    return {};
}

// Searches breadth first, and each part of the path may lie at any depth below the one before. For
// "Panel/Icon", a Panel without an Icon below it is passed over and the search goes on.
Ref<Object> Object::FindDeep(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->mChildren) {
            queue.push_back(child.get());
            if (child->name != first) continue;
            if (slash == path.npos) return *child;
            if (const Ref<Object> found = child->FindDeep(path.substr(slash + 1))) return found;
        }
    }
    return {};
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    // Enlisted before `RefreshLife`, which may call `Awake` and `OnEnable` within this call.
    World::I().Enlist(component);
    component.RefreshLife();
    return component;
}

// Sets the object and type but runs no callback; that is left to `RefreshLife`.
Component& Object::Attach(const ComponentType& type) {
    Component& component = *mComponents.emplace_back(type.create());
    component.mObject = this;
    component.mType = &type;
    return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child, Keep keep) {
    child->mParent = this;
    child->HangUnder(this, keep == Keep::World);
    return *mChildren.emplace_back(std::move(child));
}

// The caller receives the ownership: dropping the result deletes the object with its subtree.
std::unique_ptr<Object> Object::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    mParent->mChildren.erase(place);
    mParent = nullptr;
    return self;
}

// The flags change first and the callbacks follow, so each callback sees the whole subtree as it will be.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(mParent && mParent->mActiveInHierarchy, affected);
    for (Component* component : affected) component->RefreshLife();
}

void Object::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && mActiveSelf && !mDying;
    // A child depends on its ancestors only through this flag, so when it stays the same nothing
    // below can change.
    if (std::exchange(mActiveInHierarchy, active) == active) return;
    for (const auto& component : mComponents) affected.push_back(component.get());
    for (const auto& child : mChildren) child->SpreadActivity(active, affected);
}
