/*
 * Runs the engine's single-threaded loop and owns every object, component list, system and routine
 * it walks. Step drives a frame in a fixed order, and the lifecycle calls it makes may create,
 * destroy, reparent or deactivate anything. To allow that, removal only leaves null slots in the
 * shared lists, destruction waits in queues until the end of the frame, and CompactLists closes
 * the gaps once the passes are over. Building works the same way: objects made between BeginBuild
 * and EndBuild are only flagged, and get their calls when the outermost build ends.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include <algorithm>

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

namespace {
std::vector<Runtime*> alive; // in creation order; the last one is current
// Cleared by each normal runtime constructor, so the error can be logged again after that runtime
// has gone.
bool missingReported = false;
// Destruction calls may create or destroy more objects, so cleaning up repeats; this bound keeps
// calls that do so endlessly from hanging the loop.
constexpr int kMaxDestroyPasses = 64;
// Float seconds summed frame by frame fall a hair short of the same seconds written as one float.
constexpr double kWaitSlack = 1e-5;
} // namespace

Runtime::Runtime() : sceneManager(std::make_unique<SceneManager>(*this)) {
    alive.push_back(this);
    missingReported = false;
}

Runtime::Runtime(StandbyTag) : sceneManager(std::make_unique<SceneManager>(*this)) {}

Runtime::~Runtime() {
    shuttingDown = true;
    // Every object gets its deactivation and destruction calls, as on quitting.
    sceneManager->UnloadAll();
    CompactLists();
    // Objects created by destruction calls are caught by the next pass. Roots are copied out first
    // because DestroyNow empties slots in the list being read, and its calls may append to it.
    for (int pass = 0; pass < kMaxDestroyPasses && !objects.empty(); ++pass) {
        std::vector<Object*> roots;
        for (auto& o : objects)
            if (o && !o->Parent()) roots.push_back(o.get());
        for (Object* r : roots)
            DestroyNow(*r);
        CompactLists();
    }
    // Routines still suspended here are dropped without being resumed; destroying the root handle
    // frees its coroutine frame.
    for (auto& t : tasks)
        if (t->root) {
            t->root.destroy();
            t->root = {};
        }
    tasks.clear();
    systemPasses.clear();
    systems.clear();
    systemIndex.clear();
    // Done last, so that shorthands used inside destruction calls still find a runtime in the
    // list. Erasing by value lets runtimes end in any order; the latest one left becomes current.
    std::erase(alive, this);
}

Runtime& Runtime::Current() {
    if (!alive.empty()) return *alive.back();
    // Engine code reached with no runtime running (a static initialiser, a call after shutdown):
    // it gets a runtime that never steps, so the call does nothing harmful, and one clear line.
    static Runtime* standby = new Runtime(StandbyTag{});
    if (!missingReported) {
        missingReported = true;
        Log::Error("No engine runtime is running: the call goes to an idle stand-in and has no effect on "
                   "any scene. Create the Runtime before using the engine.");
    }
    return *standby;
}

bool Runtime::HasCurrent() {
    return !alive.empty();
}

const std::vector<System*>& Runtime::SystemSnapshot() {
    // A system made during a pass joins from the next pass: the list a pass walks is never changed
    // under it, only replaced before the next one.
    if (systemsChanged && systemPassDepth == 0) {
        systemPasses.clear();
        for (const auto& s : systems)
            systemPasses.push_back(s.get());
        systemsChanged = false;
    }
    return systemPasses;
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    systemIndex[type] = system.get();
    int order = system->Order();
    // Upper bound places a new system after those of equal order: with orders 0, 10, 20 already
    // present, another 10 goes between 10 and 20. Equal orders therefore run in the order they
    // were added.
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const std::unique_ptr<System>& s) { return o < s->Order(); });
    systems.insert(it, std::move(system));
    systemsChanged = true;
}

void Runtime::RunSystems(void (System::*pass)()) {
    const std::vector<System*>& list = SystemSnapshot();
    // A system may start another pass from inside its own. The depth keeps the snapshot unchanged
    // until the outermost pass has returned.
    ++systemPassDepth;
    for (size_t i = 0, n = list.size(); i < n; ++i)
        (list[i]->*pass)();
    --systemPassDepth;
}

// ---- Objects -------------------------------------------------------------------------------

Object& Runtime::CreateObject(std::string name, Scene* scene) {
    // An explicit scene wins, then the scene being built, then the active one; the persistent
    // scene is the last resort, so an object always has a scene.
    if (!scene) scene = BuildingScene();
    if (!scene) scene = sceneManager->ActiveScene();
    if (!scene) scene = &sceneManager->PersistentScene();
    objects.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name), scene)));
    Object& o = *objects.back();
    // During a build the object is only noted here. Its components get no lifecycle calls until
    // EndBuild clears the flag.
    if (!buildScenes.empty()) {
        o.constructing = true;
        builtObjects.push_back(&o);
    }
    o.activeInHierarchy = true; // a new root is active; it has no components yet
    return o;
}

void Runtime::AttachComponent(Object& object, Component& component) {
    // Slot 0 is the place in the list of all components and slot k + 1 the place in hook list k.
    // Unlist uses them to clear entries without searching.
    component.listIndex[0] = static_cast<uint32_t>(components.size());
    components.push_back(&component);
    // Only the classes that override a loop call are walked by its pass.
    for (int k = 0; k < kHookPasses; ++k)
        if (component.hooks & kHookPassBits[k]) {
            component.listIndex[k + 1] = static_cast<uint32_t>(hookCalls[k].size());
            hookCalls[k].push_back(&component);
        }
    // On an object under construction or inactive, the component waits for EndBuild or for the
    // object's next activation.
    if (!object.constructing && object.activeInHierarchy) ActivateComponent(component);
}

// Entries become null instead of being erased, so a pass walking the list by index neither skips
// nor repeats a component. The callers set listsDirty to have the gaps closed later.
void Runtime::Unlist(Component& c) {
    if (c.listIndex[0] != Component::kUnlisted) components[c.listIndex[0]] = nullptr;
    for (int k = 0; k < kHookPasses; ++k)
        if (c.listIndex[k + 1] != Component::kUnlisted) hookCalls[k][c.listIndex[k + 1]] = nullptr;
    c.listIndex.fill(Component::kUnlisted);
    ++freedComponents;
}

void Runtime::BeginBuild(Scene* scene) {
    buildScenes.push_back(scene);
}

void Runtime::EndBuild() {
    buildScenes.pop_back();
    // An inner build only restores the outer build's scene; its objects wait along with the outer
    // ones.
    if (!buildScenes.empty()) return;
    // The list is taken over before any call runs, so a build begun inside OnCreate collects its
    // own objects. References are used because one object's calls may destroy another.
    std::vector<Ref<Object>> built(builtObjects.begin(), builtObjects.end());
    builtObjects.clear();
    // All flags are cleared before the first activation, so a call that reaches another object of
    // the same build finds it behaving normally.
    for (auto& r : built)
        if (Object* o = r.Get()) o->constructing = false;
    for (auto& r : built)
        if (Object* o = r.Get())
            if (o->activeInHierarchy && !o->destroyQueued) ActivateComponents(*o);
}

void Runtime::ActivateComponent(Component& c) {
    Object& o = c.GetObject();
    // The flag is set before the call, so OnCreate runs once even if it leads back here. A
    // disabled component on an active object gets OnCreate too, but not OnActivate.
    if (!c.created) {
        c.created = true;
        c.OnCreate();
    }
    // Read after OnCreate on purpose, since that call may have disabled the component, queued its
    // destruction or switched the object off.
    if (c.enabled && !c.activated && o.activeInHierarchy && !c.destroyQueued) {
        c.activated = true;
        c.OnActivate();
        // Switching a component off and on again before its start call must not queue it twice.
        if (!c.started && !c.startQueued) {
            c.startQueued = true;
            pendingStart.emplace_back(&c);
        }
    }
}

void Runtime::ActivateComponents(Object& o) {
    Ref<Object> self(o);
    // Components added by these calls are activated by AttachComponent, so only the original count
    // is walked. The second bound covers a list that shrinks meanwhile.
    size_t count = o.components.size();
    for (size_t i = 0; i < count && i < o.components.size(); ++i) {
        // Stops as soon as a call has destroyed the object or switched it off; the remaining
        // components wait for the next activation.
        if (!self || !o.activeInHierarchy) return;
        Component& c = *o.components[i];
        if (!c.destroyQueued) ActivateComponent(c);
    }
}

void Runtime::DeactivateComponents(Object& o) {
    Ref<Object> self(o);
    size_t count = o.components.size();
    for (size_t i = 0; i < count && i < o.components.size(); ++i) {
        if (!self) return;
        Component& c = *o.components[i];
        if (c.activated) {
            c.activated = false;
            c.OnDeactivate();
        }
    }
    if (!self) return;
    // Runs after all the deactivation calls and covers every component, including disabled ones
    // whose routines were still going.
    for (auto& c : o.components)
        StopRoutines(*c);
}

void Runtime::RefreshActive(Object& o) {
    Object* parent = o.Parent();
    bool should = o.activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged result ends the walk, because the children already agree with it. A child with
    // its own activeSelf off stays inactive when its parent comes on, and so does everything below
    // it.
    if (should == o.activeInHierarchy) return;
    o.activeInHierarchy = should;
    Ref<Object> self(o);
    if (!o.constructing) {
        if (should)
            ActivateComponents(o);
        else
            DeactivateComponents(o);
    }
    if (!self) return;
    // The children are copied as references because the calls above and below may reparent or
    // destroy them.
    std::vector<Ref<Object>> children;
    for (Transform* t : o.transform.Children())
        children.emplace_back(t->GetObject());
    for (auto& c : children)
        if (Object* child = c.Get()) RefreshActive(*child);
}

// Disabling a component leaves its routines running, unlike deactivating its object.
void Runtime::OnComponentEnabledChanged(Component& c) {
    Object& o = c.GetObject();
    if (o.constructing || !o.activeInHierarchy || c.destroyQueued) return;
    if (c.enabled)
        ActivateComponent(c);
    else if (c.activated) {
        c.activated = false;
        c.OnDeactivate();
    }
}

void Runtime::SetSceneRecursive(Object& o, Scene* scene) {
    o.scene = scene;
    for (Transform* t : o.transform.Children())
        SetSceneRecursive(t->GetObject(), scene);
}

void Runtime::Reparent(Object& o, Object* parent, bool worldPositionStays) {
    Transform& t = o.transform;
    if (parent && parent->transform.IsChildOf(t)) {
        Log::Error("Cannot make an object a child of itself or of its own children", &o);
        return;
    }
    if (t.parent == (parent ? &parent->transform : nullptr)) return;
    // The world pose must be read before the links change; afterwards it would be computed through
    // the new parent.
    Vector3 worldPos = t.Position();
    Quaternion worldRot = t.Rotation();
    Vector3 worldScale = t.LossyScale();
    if (t.parent) {
        auto& siblings = t.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    }
    t.parent = parent ? &parent->transform : nullptr;
    // A child always takes its parent's scene, so attaching to a persistent object makes the whole
    // subtree persistent.
    if (parent) {
        parent->transform.children.push_back(&t);
        SetSceneRecursive(o, parent->scene);
    } else if (o.scene && o.scene->IsPersistentScene() && !o.persistentRoot) {
        // Taken off a persistent parent: it belongs to the scene in play again.
        Scene* target = sceneManager->ActiveScene();
        if (target) SetSceneRecursive(o, target);
    }
    if (worldPositionStays) {
        t.SetPosition(worldPos);
        t.SetRotation(worldRot);
        // Local scale is world scale divided by the parent's: a world scale of 2 under a parent
        // scaled 4 becomes 0.5. An axis where the parent's scale is 0 keeps the world value, which
        // avoids dividing by zero.
        Vector3 ps = parent ? parent->transform.LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        t.SetLocalScale(
            {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    t.Changed();
    // Comes last because it may run activation calls, which should see the final parent, scene and
    // pose.
    RefreshActive(o);
}

// Appends without checking, so the caller must only pass a transform that is not listed yet. A
// second entry would overwrite reportedAt, and ForgetChangedTransform could clear only the later
// one.
void Runtime::ListChangedTransform(Transform& t) {
    t.reportedAt = static_cast<uint32_t>(changedTransforms.size());
    changedTransforms.push_back(&t);
}

void Runtime::ForgetChangedTransform(Transform& t) {
    if (t.reportedAt == Transform::kUnreported) return;
    changedTransforms[t.reportedAt] = nullptr;
    t.reportedAt = Transform::kUnreported;
}

void Runtime::TakeChangedTransforms(std::vector<Transform*>& out) {
    out.clear();
    // The caller's old buffer becomes the new empty list, so its capacity is reused from one call
    // to the next.
    out.swap(changedTransforms);
    // Lets each transform be listed again on its next change. From here on a destroyed transform
    // is no longer nulled in the list handed over, so the caller must use it before anything is
    // destroyed.
    for (Transform* t : out)
        if (t) t->reportedAt = Transform::kUnreported;
}

void Runtime::MakePersistent(Object& o) {
    // Detaching comes first, since Reparent may move an object leaving a persistent parent to the
    // active scene; the last line then puts the whole tree in the persistent one.
    if (o.Parent()) Reparent(o, nullptr, true);
    o.persistentRoot = true;
    SetSceneRecursive(o, &sceneManager->PersistentScene());
}

// Counts the roots of the same scene created earlier: for roots A, B, C of one scene, C gets 2.
// Roots of other scenes are not counted.
int Runtime::RootSiblingIndex(const Object& object) const {
    int index = 0;
    for (const auto& o : objects) {
        if (!o) continue;
        if (o.get() == &object) return index;
        if (!o->Parent() && o->scene == object.scene) ++index;
    }
    return index;
}

void Runtime::Destroy(Object& o) {
    if (o.destroyQueued) return;
    std::vector<Object*> tree;
    // The whole tree is marked at once, so lookups by name or tag skip it for the rest of the
    // frame although its memory stays until ProcessDestruction. Only the root is queued, as
    // DestroyNow collects the tree again.
    CollectTree(o, tree);
    for (Object* x : tree)
        x->destroyQueued = true;
    destroyObjects.emplace_back(o);
}

void Runtime::Destroy(Component& c) {
    if (c.destroyQueued) return;
    c.destroyQueued = true;
    destroyComponents.emplace_back(c);
}

void Runtime::Destroy(Object& o, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(o);
        return;
    }
    // The delay is in game time: asked at 10 s with a delay of 2, the object goes in the first
    // frame that ends at 12 s or later, and not while time scale is 0. Until then it is not marked
    // and lookups still find it.
    delayedDestroys.push_back({Ref<Object>(o), time.time + delaySeconds});
}

// Puts each parent before its children. DestroyNow relies on this order for its top-down calls and
// its bottom-up freeing.
void Runtime::CollectTree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Transform* t : o.transform.Children())
        CollectTree(t->GetObject(), out);
}

void Runtime::DestroyNow(Object& root) {
    Ref<Object> self(root);
    std::vector<Object*> tree;
    CollectTree(root, tree);
    for (Object* x : tree)
        x->destroyQueued = true;
    std::vector<Ref<Object>> refs(tree.begin(), tree.end());
    // Deactivation calls first, top-down, then destruction calls, then the memory goes.
    for (auto& r : refs)
        if (Object* x = r.Get())
            if (x->activeInHierarchy) {
                // Cleared before the calls, so they see the object as inactive and StartRoutine
                // refuses new routines on it.
                x->activeInHierarchy = false;
                if (!x->constructing) DeactivateComponents(*x);
            }
    for (auto& r : refs)
        if (Object* x = r.Get()) {
            for (auto& c : x->components)
                StopRoutines(*c);
            size_t count = x->components.size();
            for (size_t i = 0; i < count && i < x->components.size(); ++i) {
                Component& c = *x->components[i];
                c.destroyQueued = true;
                // A component that never got OnCreate, for instance on an object that was never
                // active, gets no OnDestroy either.
                if (c.created) {
                    c.created = false;
                    c.OnDestroy();
                }
            }
        }
    if (!self) return;
    // Late routines started by destruction calls die with their owners.
    for (auto& r : refs)
        if (Object* x = r.Get())
            for (auto& c : x->components)
                StopRoutines(*c);
    if (Transform* p = root.transform.parent) {
        auto& siblings = p->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root.transform), siblings.end());
        root.transform.parent = nullptr;
    }
    // Looked up again because the calls above may already have freed some of the tree.
    std::vector<Object*> doomed;
    for (auto& r : refs)
        if (Object* x = r.Get()) doomed.push_back(x);
    // Every list entry is cleared before any memory goes, so no list is left holding a freed
    // component.
    for (Object* x : doomed)
        for (auto& c : x->components)
            Unlist(*c);
    // Children were collected after their parents; free the deepest first.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        Object* x = *it;
        // The children collected with this object have just been freed, so these pointers must go
        // before its own destructor runs.
        x->transform.children.clear();
        auto found =
            std::find_if(objects.begin(), objects.end(), [x](const auto& p) { return p.get() == x; });
        // Frees the object but leaves an empty slot, so loops over the list must skip nulls until
        // CompactLists runs.
        if (found != objects.end()) found->reset();
    }
    listsDirty = true;
}

// Follows the order of DestroyNow for one component: deactivation, routines, OnDestroy, routines
// again, then the memory. Erasing it from the object's list is what frees it, so Unlist has to
// come first.
void Runtime::DestroyComponentNow(Component& c) {
    Object& o = c.GetObject();
    Ref<Component> self(c);
    if (c.activated) {
        c.activated = false;
        c.OnDeactivate();
    }
    if (!self) return;
    StopRoutines(c);
    if (c.created) {
        c.created = false;
        c.OnDestroy();
    }
    if (!self) return;
    StopRoutines(c);
    Unlist(c);
    auto& list = o.components;
    auto owned = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (owned != list.end()) list.erase(owned);
    listsDirty = true;
}

void Runtime::DestroySceneObjects(Scene& scene) {
    // Roots are gathered first because destruction calls may create objects and so move the list.
    // Objects they create in this scene are not covered by this walk.
    std::vector<Ref<Object>> roots;
    for (auto& o : objects)
        if (o && o->scene == &scene && !o->Parent()) roots.emplace_back(*o);
    for (auto& r : roots)
        if (Object* o = r.Get()) DestroyNow(*o);
}

void Runtime::ProcessDestruction() {
    // Due objects join the normal queue and are destroyed within this same call. The erase below
    // also drops entries whose object has gone by other means.
    for (auto& d : delayedDestroys)
        if (d.object && time.time >= d.at) {
            Destroy(*d.object);
            d.object.Reset();
        }
    std::erase_if(delayedDestroys, [](const DelayedDestroy& d) { return !d.object; });

    for (int pass = 0; pass < kMaxDestroyPasses && (!destroyObjects.empty() || !destroyComponents.empty());
         ++pass) {
        // Taking the queues over lets destruction calls queue more work, which the next pass
        // handles. Whatever is left after the last pass stays queued for the next call.
        std::vector<Ref<Object>> objs;
        objs.swap(destroyObjects);
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(*c);
        for (auto& r : objs)
            if (Object* o = r.Get()) DestroyNow(*o);
    }
}

// Moves entries and renumbers them, so it must not run while a pass is walking these lists by
// index. For A, null, B the result is A, B, with B's stored index going from 2 to 1.
void Runtime::CompactLists() {
    if (!listsDirty) return;
    auto compact = [](std::vector<Component*>& list, int slot) {
        size_t kept = 0;
        for (Component* c : list)
            if (c) {
                c->listIndex[static_cast<size_t>(slot)] = static_cast<uint32_t>(kept);
                list[kept++] = c;
            }
        list.resize(kept);
    };
    compact(components, 0);
    for (int k = 0; k < kHookPasses; ++k)
        compact(hookCalls[k], k + 1);
    std::erase_if(objects, [](const std::unique_ptr<Object>& o) { return !o; });
    // Destroyed transforms leave nulls in the changed list, which a runtime without a physics world
    // never takes: they go here, so the list stays within the transforms alive.
    size_t kept = 0;
    for (Transform* t : changedTransforms)
        if (t) {
            t->reportedAt = static_cast<uint32_t>(kept);
            changedTransforms[kept++] = t;
        }
    changedTransforms.resize(kept);
    listsDirty = false;
}

void Runtime::RegisterTemplate(std::string name, std::function<void(Object&)> builder) {
    // Registering a name again replaces its builder; instances already made are unaffected.
    templates[std::move(name)] = std::move(builder);
}

bool Runtime::HasTemplate(std::string_view name) const {
    return templates.find(name) != templates.end();
}

Object* Runtime::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        Log::Error("There is no template named " + std::string(templateName));
        return nullptr;
    }
    Scene* scene = parent ? parent->GetObject().GetScene() : nullptr;
    // The stack may receive a null scene here, in which case CreateObject falls back to the active
    // scene.
    BeginBuild(scene ? scene : BuildingScene());
    Object& root = CreateObject(std::string(templateName) + "(Clone)", scene);
    it->second(root);
    // Parenting keeps local values, then the position and rotation are set in world space. Both
    // happen before EndBuild, so OnCreate already sees the object in its final place.
    if (parent) Reparent(root, &parent->GetObject(), false);
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    EndBuild();
    return &root;
}

Object* Runtime::InstantiateAsChild(std::string_view templateName, Transform& parent) {
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        Log::Error("There is no template named " + std::string(templateName));
        return nullptr;
    }
    BeginBuild(parent.GetObject().GetScene());
    Object& root = CreateObject(std::string(templateName) + "(Clone)", parent.GetObject().GetScene());
    it->second(root);
    // The scale set by the builder is kept; only position and rotation are reset to the parent's.
    Vector3 scale = root.transform.LocalScale();
    Reparent(root, &parent.GetObject(), false);
    root.transform.SetLocalPosition({});
    root.transform.SetLocalRotation({});
    root.transform.SetLocalScale(scale);
    EndBuild();
    return &root;
}

Object* Runtime::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects)
        if (o && o->activeInHierarchy && !o->destroyQueued && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Runtime::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects)
        if (o && o->activeInHierarchy && !o->destroyQueued && o->tag == tag) out.push_back(o.get());
    return out;
}

Object* Runtime::Find(std::string_view name) const {
    for (const auto& o : objects)
        if (o && o->activeInHierarchy && !o->destroyQueued && o->name == name) return o.get();
    return nullptr;
}

std::vector<Object*> Runtime::AllObjects(bool includeInactive) const {
    std::vector<Object*> out;
    out.reserve(objects.size());
    // Unlike the lookups by name and tag, this includes objects already queued for destruction.
    for (const auto& o : objects)
        if (o && (includeInactive || o->activeInHierarchy)) out.push_back(o.get());
    return out;
}

// ---- Routines ------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.object || !owner.GetObject().ActiveInHierarchy() || owner.destroyQueued) {
        Log::Warning("A routine could not be started because the object is inactive",
                     owner.object ? &owner.GetObject() : nullptr);
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->self = task;
    task->owner = &owner;
    task->root = routine.Release();
    // The link must be in place before the first resume, as the body may need its task as soon as
    // it runs.
    task->root.promise().task = task.get();
    task->current = task->root;
    tasks.push_back(task);
    // Drops entries of finished routines, so an owner that starts many short ones does not gather
    // dead references.
    std::erase_if(owner.routines, [](const std::weak_ptr<RoutineTask>& w) { return w.expired(); });
    owner.routines.push_back(task);
    // The body runs up to its first wait before this call returns, so a routine that never waits
    // is already over when the caller gets the handle.
    ResumeTask(task);
    return RoutineHandle(task);
}

// Notes the frame, the physics step and the phase at the moment of waiting; IsReady compares
// against them so a wait does not end in the pass that armed it.
void Runtime::ArmWait(RoutineTask& task, WaitKind kind) {
    task.wait = kind;
    task.armedFrame = time.frameCount;
    task.armedPhysicsStep = time.physicsStepCount;
    task.armedAtEndOfFrame = inEndOfFrame;
}

void Runtime::ResumeTask(const std::shared_ptr<RoutineTask>& task) {
    if (task->Ended() || task->running) return;
    // The old wait is cleared first because the body arms its next one while it is being resumed.
    task->wait = WaitKind::None;
    task->condition = nullptr;
    task->running = true;
    ++runningTasks;
    task->current.resume();
    --runningTasks;
    task->running = false;
    // A routine stopped from inside its own body is ended here, after it has suspended, because a
    // coroutine frame must not be destroyed while it is executing.
    if (task->finished || task->stopped) EndTask(*task);
}

void Runtime::EndTask(RoutineTask& task) {
    if (task.root) {
        task.root.destroy();
        task.root = {};
    }
    task.current = {};
    listsDirty = true;
    // Whoever awaits this routine goes on now, in the same frame.
    std::vector<std::weak_ptr<RoutineTask>> waiters;
    // Taken over first, as a resumed waiter may run code that changes the list. Waiters go on
    // whether this routine finished or was stopped.
    waiters.swap(task.waiters);
    for (auto& w : waiters)
        if (auto waiter = w.lock())
            if (waiter->wait == WaitKind::Routine && !waiter->Ended()) ResumeTask(waiter);
}

void Runtime::StopTask(RoutineTask& task) {
    if (task.Ended()) return;
    task.stopped = true;
    if (!task.running) EndTask(task);
}

void Runtime::StopRoutines(Component& owner) {
    std::vector<std::weak_ptr<RoutineTask>> list;
    // Detached before stopping, because ending a routine can resume others that start new routines
    // on the same owner. Those stay in the fresh list.
    list.swap(owner.routines);
    for (auto& w : list)
        if (auto t = w.lock()) StopTask(*t);
}

bool Runtime::IsReady(const RoutineTask& t, WaitKind phase) const {
    switch (t.wait) {
    case WaitKind::Frames:
        // Armed in frame 10 with a count of 3, it is ready in frame 13.
        return phase == WaitKind::Frames && time.frameCount >= t.armedFrame + t.frames;
    case WaitKind::Seconds:
        // A later frame is required even when the time has already come, so a wait of 0 seconds
        // still gives up one frame.
        return phase == WaitKind::Frames && time.frameCount > t.armedFrame &&
               time.time >= t.until - kWaitSlack;
    case WaitKind::RealSeconds:
        return phase == WaitKind::Frames && time.frameCount > t.armedFrame &&
               time.unscaledTime >= t.until - kWaitSlack;
    case WaitKind::Until:
        // Without a condition this wait is never ready, whereas a While wait without one ends in
        // the next frame.
        return phase == WaitKind::Frames && time.frameCount > t.armedFrame && t.condition && t.condition();
    case WaitKind::While:
        return phase == WaitKind::Frames && time.frameCount > t.armedFrame && !(t.condition && t.condition());
    case WaitKind::EndOfFrame:
        // Armed earlier in the frame, it is ready at the end of that same frame; armed during the
        // end-of-frame pass, it waits for the next frame.
        return phase == WaitKind::EndOfFrame && (time.frameCount > t.armedFrame || !t.armedAtEndOfFrame);
    case WaitKind::PhysicsStep:
        // Step raises the count before resuming, so a wait armed in OnPhysicsStep ends in the same
        // step, while one armed by a routine resumed there ends in the following step.
        return phase == WaitKind::PhysicsStep && time.physicsStepCount > t.armedPhysicsStep;
    case WaitKind::Routine: {
        auto target = t.awaited.lock();
        return !target || target->Ended();
    }
    case WaitKind::None:
        return false;
    }
    return false;
}

void Runtime::ResumeRoutines(WaitKind phase) {
    // Routines started during this pass wait for a later one; the snapshot size keeps them out.
    size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the task alive and valid when a resumed routine starts others and the
        // vector reallocates.
        std::shared_ptr<RoutineTask> t = tasks[i];
        if (!t->Ended() && !t->running && IsReady(*t, phase)) ResumeTask(t);
    }
}

// ---- The loop ------------------------------------------------------------------------------

void Runtime::RunComponents(int pass, void (Component::*hook)()) {
    // Components added during the pass wait for the next one; the size taken first keeps them out.
    std::vector<Component*>& list = hookCalls[pass];
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        // A null is a component destroyed since. One activated during this pass has not had
        // OnStart yet, so it is skipped until FlushStarts has run.
        if (c && c->started && c->activated) (c->*hook)();
    }
}

void Runtime::FlushStarts() {
    // Walked by index against the live size, so components activated inside OnStart get their own
    // start call in this same flush.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i].Get();
        if (!c) continue;
        c->startQueued = false;
        // A component switched off before its start loses its place here; its next activation
        // queues it again.
        if (c->started || !c->activated) continue;
        c->started = true;
        c->OnStart();
    }
    pendingStart.clear();
}

void Runtime::Step(float unscaledDelta) {
    inFrame = true;
    ++time.frameCount;
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    // The cap limits game time only: with a maximum of 0.1 and time scale 2, a frame of 0.5 s
    // advances time by 0.2 and unscaledTime by 0.5. A maximum of 0 or less means no cap.
    float capped =
        time.maximumDeltaTime > 0.0f ? std::min(unscaledDelta, time.maximumDeltaTime) : unscaledDelta;
    time.unscaledDeltaTime = unscaledDelta;
    time.deltaTime = capped * time.timeScale;
    time.unscaledTime += unscaledDelta;
    time.time += time.deltaTime;
    time.timeSinceLevelLoad += time.deltaTime;

    std::vector<std::function<void()>> due;
    // Functions that these calls add through RunLater go into the emptied list and run in the next
    // frame.
    due.swap(later);
    for (auto& fn : due)
        fn();

    RunSystems(&System::OnInput);

    // Fixed steps catch game time up; at time scale 0 there are none.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-7) {
        time.fixedTime += time.fixedDeltaTime;
        // Repeated for each step, so components activated by the previous one get OnStart before
        // their first physics call.
        FlushStarts();
        time.inPhysicsStep = true;
        RunComponents(kPhysicsStepPass, &Component::OnPhysicsStep);
        RunSystems(&System::OnPhysicsStep);
        ++time.physicsStepCount;
        ResumeRoutines(WaitKind::PhysicsStep);
        time.inPhysicsStep = false;
    }

    FlushStarts();
    RunComponents(kFramePass, &Component::OnFrame);
    ResumeRoutines(WaitKind::Frames);
    RunSystems(&System::OnFrame);
    RunComponents(kLateFramePass, &Component::OnLateFrame);
    RunSystems(&System::OnLateFrame);
    RunSystems(&System::OnRender);

    inEndOfFrame = true;
    ResumeRoutines(WaitKind::EndOfFrame);
    inEndOfFrame = false;
    // Runs before the scene work so that objects queued this frame are gone by then, and again
    // after it for what that work queued.
    ProcessDestruction();
    sceneManager->Process();
    ProcessDestruction();
    RunSystems(&System::OnEndOfFrame);
    // Ended routines are removed only here, after the passes, because ResumeRoutines relies on
    // their positions staying fixed.
    if (listsDirty) {
        std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->Ended(); });
        CompactLists();
    }
    inFrame = false;
}

// ---- Shorthands ----------------------------------------------------------------------------

Object& CreateObject(std::string name) {
    return Runtime::Current().CreateObject(std::move(name));
}
void Destroy(Object& object) {
    // The object must belong to the current runtime, because its components' stored indices refer
    // to the lists of the runtime that made them.
    Runtime::Current().Destroy(object);
}
void Destroy(Component& component) {
    Runtime::Current().Destroy(component);
}
void Destroy(Object& object, float delaySeconds) {
    Runtime::Current().Destroy(object, delaySeconds);
}
void MakePersistent(Object& object) {
    Runtime::Current().MakePersistent(object);
}
Object* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation, Transform* parent) {
    return Runtime::Current().Instantiate(templateName, position, rotation, parent);
}
Object* InstantiateAsChild(std::string_view templateName, Transform& parent) {
    return Runtime::Current().InstantiateAsChild(templateName, parent);
}
Object* FindWithTag(std::string_view tag) {
    return Runtime::Current().FindWithTag(tag);
}
Object* FindObject(std::string_view name) {
    return Runtime::Current().Find(name);
}
SceneManager& Scenes() {
    return Runtime::Current().Scenes();
}

} // namespace engine
