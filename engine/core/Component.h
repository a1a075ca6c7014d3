#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Transform;
class Runtime;
class Collider2D;
struct Collision2D;

// The calls a component class may override, as bits. The runtime and the physics world skip a
// component for every call its class leaves empty.
struct ComponentHooks {
    enum : unsigned {
        PhysicsStep = 1u << 0,
        Frame = 1u << 1,
        LateFrame = 1u << 2,
        TriggerEnter = 1u << 3,
        TriggerStay = 1u << 4,
        TriggerExit = 1u << 5,
        CollisionEnter = 1u << 6,
        CollisionStay = 1u << 7,
        CollisionExit = 1u << 8,
        All = (1u << 9) - 1,
    };
};

// Base of every behaviour placed on an object. The runtime calls, in order: creation (once, when the
// object is first active), activation (each time the component becomes enabled and active), start
// (once, before its first frame or physics-step call), physics step, frame, late frame, deactivation
// (also before destruction) and destruction. A disabled component gets no frame or physics-step
// calls, but the routines it started go on until its object is deactivated or destroyed.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and its activation has run.
    bool IsActiveAndEnabled() const { return activated; }

    // Runs the routine's first step at once. Refused, with a warning and an empty handle, while the
    // object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();
    int RunningRoutineCount() const;

    template <class T> T* GetComponent() const;

    // The calls of ComponentHooks this component's class overrides.
    unsigned Hooks() const { return hooks; }

    // Named handlers, called by Object::SendMessage: animation events and content-wired calls.
    void RegisterHandler(std::string name, std::function<void()> handler);
    bool HandleMessage(std::string_view name);

    // Contact notifications, delivered to every component of the collider's object (and of its body's
    // object), disabled components included; components on inactive objects get none.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

private:
    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool started = false;
    bool startQueued = false;
    bool destroyQueued = false;
    unsigned hooks = ComponentHooks::All; // narrowed by Object::AddComponent from the class
    // Positions in the runtime's component list and its per-pass lists, for removal in one step.
    static constexpr uint32_t kUnlisted = ~0u;
    std::array<uint32_t, 4> listIndex{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::vector<std::weak_ptr<detail::RoutineTask>> routines;
    std::vector<std::pair<std::string, std::function<void()>>> handlers;

    friend class Runtime;
    friend class Object;
};

} // namespace engine

#include "engine/core/Object.h"
