#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The main loop and the owner of every object. One loop, no threads. Each Step runs: input, fixed
// physics steps of game time (physics-step calls, simulation and contacts, physics-step routines),
// start calls, frame calls, routines, systems' frame pass, late frame calls, rendering,
// end-of-frame routines, deferred destruction, background scene operations.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime created last and still alive. With none, an error is logged once and an idle
    // stand-in that never steps answers, so a stray call does no harm.
    static Runtime& Current();
    static bool HasCurrent();

    void Step(float unscaledDeltaSeconds);
    bool InFrame() const { return inFrame; }
    // True while a routine step runs; structural scene work waits for the frame's background pass then.
    bool InRoutine() const { return runningTasks > 0; }

    TimeState& GetTime() { return time; }
    const TimeState& GetTime() const { return time; }

    // Objects. Without a scene, a new object goes to the scene being built, else the active scene.
    Object& CreateObject(std::string name, Scene* scene = nullptr);
    void Destroy(Object& object);
    void Destroy(Component& component);
    void Destroy(Object& object, float delaySeconds);
    // Detaches the object to the root and keeps it across scene loads and unloads.
    void MakePersistent(Object& object);

    // Templates (prefabs): registered builders of an object tree. Instances are named after the
    // template plus "(Clone)"; their creation and activation run inside the call.
    void RegisterTemplate(std::string name, std::function<void(Object& root)> builder);
    bool HasTemplate(std::string_view name) const;
    Object* Instantiate(std::string_view templateName, Vector3 position = {}, Quaternion rotation = {},
                        Transform* parent = nullptr);
    // Under a parent with its local transform reset.
    Object* InstantiateAsChild(std::string_view templateName, Transform& parent);

    // Lookups across every loaded scene and the persistent objects, in creation order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components)
            if (c && !c->destroyQueued && (includeInactive || c->GetObject().ActiveInHierarchy()))
                if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components)
            if (c && !c->destroyQueued && (includeInactive || c->GetObject().ActiveInHierarchy()))
                if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    Object* Find(std::string_view name) const;
    std::vector<Object*> AllObjects(bool includeInactive = false) const;
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    SceneManager& Scenes() { return *sceneManager; }
    ResourceStore& GetResources() { return resources; }

    template <class S> S& GetSystem() {
        auto it = systemIndex.find(std::type_index(typeid(S)));
        if (it != systemIndex.end()) return static_cast<S&>(*it->second);
        auto system = std::make_unique<S>(*this);
        S& ref = *system;
        AddSystem(std::type_index(typeid(S)), std::move(system));
        return ref;
    }
    template <class S> S* FindSystem() const {
        auto it = systemIndex.find(std::type_index(typeid(S)));
        return it == systemIndex.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Runs once at the start of the next frame (asynchronous answers of services).
    void RunLater(std::function<void()> fn) { later.push_back(std::move(fn)); }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Building: objects made between these calls get their lifecycle calls only when the outermost
    // build ends, so builders can set fields first.
    void BeginBuild(Scene* scene);
    void EndBuild();
    Scene* BuildingScene() const { return buildScenes.empty() ? nullptr : buildScenes.back(); }

    // Engine internals used by objects, components and scenes.
    void Reparent(Object& object, Object* parent, bool worldPositionStays);
    void RefreshActive(Object& object);
    void OnComponentEnabledChanged(Component& component);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    void StopTask(detail::RoutineTask& task);
    void ArmWait(detail::RoutineTask& task, detail::WaitKind kind);
    int RootSiblingIndex(const Object& object) const;
    void AttachComponent(Object& object, Component& component);
    void DestroySceneObjects(Scene& scene);
    void ResetLevelTime() { time.timeSinceLevelLoad = 0.0; }
    // Counts components whose memory has been released; a change tells a caller holding plain
    // pointers across calls that some may have gone.
    uint64_t FreedComponentCount() const { return freedComponents; }
    // Counts components ever added; a change tells a caller that an object's hooks may have grown.
    uint64_t AttachedComponentCount() const { return attachedComponents; }
    // Transforms changed since the physics world last took them, each listed once, so it visits
    // only those; one destroyed since leaves a null in its place.
    void ListChangedTransform(Transform& transform);
    void ForgetChangedTransform(Transform& transform);
    // Hands the list over in `out` (cleared first) and starts an empty one.
    void TakeChangedTransforms(std::vector<Transform*>& out);

private:
    struct DelayedDestroy {
        Ref<Object> object;
        double at = 0.0;
    };

    struct StandbyTag {};
    explicit Runtime(StandbyTag);

    // The loop passes that walk components, each over the components that override its call.
    static constexpr int kPhysicsStepPass = 0;
    static constexpr int kFramePass = 1;
    static constexpr int kLateFramePass = 2;
    static constexpr int kHookPasses = 3;
    static constexpr unsigned kHookPassBits[kHookPasses] = {ComponentHooks::PhysicsStep,
                                                            ComponentHooks::Frame, ComponentHooks::LateFrame};

    void AddSystem(std::type_index type, std::unique_ptr<System> system);
    const std::vector<System*>& SystemSnapshot();
    void RunSystems(void (System::*pass)());
    void RunComponents(int pass, void (Component::*hook)());
    void Unlist(Component& component);
    void FlushStarts();
    void ActivateComponents(Object& object);
    void ActivateComponent(Component& component);
    void DeactivateComponents(Object& object);
    void SetSceneRecursive(Object& object, Scene* scene);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestruction();
    void ResumeTask(const std::shared_ptr<detail::RoutineTask>& task);
    void EndTask(detail::RoutineTask& task);
    void ResumeRoutines(detail::WaitKind phase);
    bool IsReady(const detail::RoutineTask& task, detail::WaitKind phase) const;
    void CompactLists();
    void CollectTree(Object& object, std::vector<Object*>& out);

    TimeState time;
    std::vector<Transform*> changedTransforms;      // before the objects, which leave it as they go
    std::vector<std::unique_ptr<Object>> objects;   // every live object, in creation order
    std::vector<Component*> components;             // every live component, in creation order
    std::vector<Component*> hookCalls[kHookPasses]; // those overriding each pass's call, same order
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Object>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks; // in start order
    std::map<std::string, std::function<void(Object&)>, std::less<>> templates;
    std::vector<Scene*> buildScenes;
    std::vector<Object*> builtObjects;
    std::unique_ptr<SceneManager> sceneManager;
    ResourceStore resources;
    std::map<std::type_index, System*> systemIndex;
    std::vector<std::unique_ptr<System>> systems; // sorted by order, stable
    std::vector<System*> systemPasses;            // what the passes walk, renewed between passes
    bool systemsChanged = false;
    int systemPassDepth = 0;
    std::vector<std::function<void()>> later;
    uint64_t freedComponents = 0;
    uint64_t attachedComponents = 0;
    bool inFrame = false;
    int runningTasks = 0;
    bool inEndOfFrame = false;
    bool quitRequested = false;
    bool shuttingDown = false;
    bool listsDirty = false;

    friend class Object;
};

// Shorthands on the current runtime, for game code.
Object& CreateObject(std::string name);
void Destroy(Object& object);
void Destroy(Component& component);
void Destroy(Object& object, float delaySeconds);
void MakePersistent(Object& object);
Object* Instantiate(std::string_view templateName, Vector3 position = {}, Quaternion rotation = {},
                    Transform* parent = nullptr);
Object* InstantiateAsChild(std::string_view templateName, Transform& parent);
Object* FindWithTag(std::string_view tag);
Object* FindObject(std::string_view name);
SceneManager& Scenes();
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}

} // namespace engine
