#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class PhysicsWorld2D;
class Runtime;
class Scene;

// An object's layer, 0..31, read as an int. A write that changes it lists the object's transform as
// changed, so the physics world refilters the object's colliders without reading every layer each step.
class ObjectLayer {
public:
    explicit ObjectLayer(Object& owner) : owner(&owner) {}
    ObjectLayer(const ObjectLayer&) = delete;
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value; }
    ObjectLayer& operator=(int layer);

    operator int() const { return value; }

private:
    Object* owner;
    int value = 0;
};

// A scene object: name, tag, layer, active flag, transform and components. Created and destroyed
// through the runtime; destruction is deferred to the end of the frame.
class Object final : public Trackable {
public:
    ~Object() override;

    // The transform's tail, the layer and the hook union share a cache line: the physics world reads
    // them every step.
    Transform transform{*this};
    ObjectLayer layer{*this};

private:
    unsigned hookUnion = 0;

public:
    std::string name;
    std::string tag = "Untagged";

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref).hooks = HooksOf<T>();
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

    // Every hook (ComponentHooks) some component of this object overrides, or once did.
    unsigned ComponentHookUnion() const { return hookUnion; }

private:
    Object(Runtime& runtime, std::string name, Scene* scene);
    void AttachComponent(std::unique_ptr<Component> component);

    // A hook counts as overridden unless T plainly inherits Component's empty one. Object may name
    // Component's protected hooks; a protected or private override in T is out of reach here,
    // which fails the test and so counts as overridden too.
    template <class T> static constexpr unsigned HooksOf() {
        unsigned hooks = ComponentHooks::All;
        if constexpr (requires {
                          requires std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
                      })
            hooks &= ~ComponentHooks::PhysicsStep;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>; })
            hooks &= ~ComponentHooks::Frame;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>; })
            hooks &= ~ComponentHooks::LateFrame;
        using TriggerHook = void (Component::*)(Collider2D&);
        using CollisionHook = void (Component::*)(const Collision2D&);
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerHook>; })
            hooks &= ~ComponentHooks::TriggerEnter;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerHook>; })
            hooks &= ~ComponentHooks::TriggerStay;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerHook>; })
            hooks &= ~ComponentHooks::TriggerExit;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), CollisionHook>; })
            hooks &= ~ComponentHooks::CollisionEnter;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionHook>; })
            hooks &= ~ComponentHooks::CollisionStay;
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), CollisionHook>; })
            hooks &= ~ComponentHooks::CollisionExit;
        return hooks;
    }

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
    uint32_t physicsEntry = 0; // the physics world's entry of this object's bodies and colliders, 0 for none

    friend class Runtime;
    friend class PhysicsWorld2D;
};

template <class T> T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

} // namespace engine
