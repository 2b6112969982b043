// A named node of the scene tree: a transform, its components and its children, all of which it owns.
// Everyone else holds a Ref; an object is only ever deleted at the end of a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

enum class Keep { Local, World };
enum class Search { Active, All };

class Object final : public Tracked, public Transform {
public:
    // An empty, active object; without a parent it joins the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    Object(const Object&) = delete;
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // The names from the scene down, joined by slashes.
    std::string Path() const;

    // Runs `Awake`, `OnEnable` or `OnDisable` throughout the subtree before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }

    // Takes effect at the end of the frame, or of the first frame that is `afterSeconds` of game time later.
    void Destroy(float afterSeconds = 0);
    bool IsDoomed() const { return mDoomed; }

    // Scenes are the topmost objects: a scene has no parent.
    Ref<Object> Parent() const;
    Ref<Object> Scene();
    // No parent means the top of its own scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    // Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return int(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    // A copy, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(mParent->ChildCount() - 1); }

    Ref<Object> FindChild(std::string_view childName) const;
    // The nearest descendant of that name, active or not. "A/B" finds a B anywhere below an A.
    Ref<Object> FindDeep(std::string_view path) const;

    // Calls `visit` for this object and then each descendant, in tree order. The tree must not change meanwhile.
    template <class Visit>
    void Walk(Search search, Visit&& visit) {
        visit(*this);
        for (const auto& child : mChildren)
            if (search == Search::All || child->mActiveSelf) child->Walk(search, visit);
    }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>));
    }
    Component& AddComponent(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // T may also be an interface that a component implements.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : mComponents)
            if (dynamic_cast<T*>(component.get())) return Ref<Component>(component.get()).template As<T>();
        return {};
    }

    // This object's come first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Walk(search, [&found](Object& object) {
            for (const auto& component : object.mComponents)
                if (const Ref<T> match = Ref<Component>(component.get()).template As<T>()) found.push_back(match);
        });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < mChildren.size(); ++i)
            if (search == Search::All || mChildren[i]->mActiveSelf)
                found = mChildren[i]->GetComponentInChildren<T>(search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !mParent ? own : mParent->GetComponentInParents<T>();
    }

private:
    friend class World;
    friend class TreeBuilder;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    Object& Adopt(std::unique_ptr<Object> child, Keep keep = Keep::Local);
    std::unique_ptr<Object> Detach();
    Component& Attach(const ComponentType& type);
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);

    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Object>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDoomed = false;
    bool mDying = false;
};
