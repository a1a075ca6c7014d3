#pragma once
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include <string>
#include <typeinfo>
#include <vector>

namespace SceneSingletonDetail {
// Readable type name for log lines ("PlayerController", not a mangled symbol).
std::string TypeName(const std::type_info& type);
void MakePersistent(engine::Object& object);
} // namespace SceneSingletonDetail

// Base of scene components with exactly one live instance: the first created claims the slot and
// every later copy destroys its whole object.
template <class T> class SceneSingleton : public engine::Component {
public:
    // The claimed instance, searched for again once the claimed object is gone. Never creates one.
    static T* Instance() {
        if (T* live = slot.Get()) return live;
        if (!engine::Runtime::HasCurrent()) return nullptr;
        std::vector<T*> found = engine::Runtime::Current().FindObjectsOfType<T>(false);
        if (found.empty()) return nullptr;
        slot = engine::Ref<T>(found.front());
        if (found.size() > 1)
            engine::Log::Error("There are more than one instances of " +
                               SceneSingletonDetail::TypeName(typeid(T)));
        return found.front();
    }

    // Unused by the game: the template named after the type, else a bare "<Type>-Runtime" object.
    static T& CreateDefaultInstance() {
        engine::Runtime& runtime = engine::Runtime::Current();
        const std::string typeName = SceneSingletonDetail::TypeName(typeid(T));
        T* instance = nullptr;
        if (runtime.HasTemplate(typeName))
            if (engine::Object* made = runtime.Instantiate(typeName)) instance = made->GetComponent<T>();
        if (!instance) instance = &runtime.CreateObject(typeName + "-Runtime").AddComponent<T>();
        static_cast<SceneSingleton<T>*>(instance)->InitializeSingleton();
        return *instance;
    }

protected:
    virtual void InitializeSingleton() = 0;
    // The claimed instance hears of a duplicate just before the duplicate destroys itself.
    virtual void OnDuplicateMet(const engine::Object& /*duplicate*/) {}

    void SetAsPersistentSingleton() { SceneSingletonDetail::MakePersistent(GetObject()); }

    // Subclasses that extend the creation step call this first.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        T* claimed = slot.Get();
        if (!claimed || claimed == self) {
            slot = engine::Ref<T>(self);
            InitializeSingleton();
            return;
        }
        static_cast<SceneSingleton<T>*>(claimed)->OnDuplicateMet(GetObject());
        engine::Destroy(GetObject());
    }

private:
    static inline engine::Ref<T> slot;
};
