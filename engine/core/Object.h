#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Scene;

// A scene object: name, tag, layer, active flag, transform and components. Created and destroyed
// through the runtime; destruction is deferred to the end of the frame.
class Object final : public Trackable {
public:
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0; // 0..31
    Transform transform{*this};

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components)
            if (!c->destroyQueued)
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (!c->destroyQueued)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children())
            if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->GetObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Object* Parent() const { return transform.Parent() ? &transform.Parent()->GetObject() : nullptr; }
    // A new child at local origin, in this object's scene.
    Object& CreateChild(std::string childName);

    Scene* GetScene() const { return scene; }
    bool IsPersistent() const;
    Runtime& GetRuntime() const { return runtime; }
    bool IsDestroyQueued() const { return destroyQueued; }

    // Calls every handler of that name on this object's components; false when none has one.
    bool SendMessage(std::string_view handler);

private:
    Object(Runtime& runtime, std::string name, Scene* scene);
    void AttachComponent(std::unique_ptr<Component> component);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform.Children())
            child->GetObject().CollectInChildren(out, includeInactive);
    }

    Runtime& runtime;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool constructing = false; // built by a scene or template builder that has not returned yet
    bool destroyQueued = false;
    bool persistentRoot = false;

    friend class Runtime;
};

template <class T> T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

} // namespace engine
