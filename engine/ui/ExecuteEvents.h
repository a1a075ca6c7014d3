#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine::ui {

// Delivers a user-interface event to the components of an object that implement its handler.
// Components are gathered before any is called, so a handler may add, remove or deactivate others.
class ExecuteEvents {
public:
    // Calls `call(handler)` on every active and enabled component of `object` implementing H; true
    // when there was one.
    template <class H, class F> static bool Execute(Object* object, F&& call) {
        if (!object) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : object->Components())
            if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        bool any = false;
        for (const Ref<Component>& t : targets) {
            Component* c = t.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            any = true;
            call(*dynamic_cast<H*>(c));
        }
        return any;
    }

    // The object itself or its nearest parent with an active component implementing H.
    template <class H> static Object* GetEventHandler(Object* object) {
        for (Object* o = object; o; o = o->Parent())
            for (const auto& c : o->Components())
                if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
        return nullptr;
    }
};

} // namespace engine::ui
