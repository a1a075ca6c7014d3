/*
 * Keeps the registered scene builders and the scenes made from them, and turns load and unload
 * requests into queued operations. A request is checked and put into pending, then waits for
 * Process or, outside a frame, may start it through Kick. Process walks the queue and leaves the
 * real work to Build and Unload, which update loaded and active and fire the events. UnloadAll
 * bypasses the queue.
 */
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include <algorithm>
#include <exception>

namespace engine {

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> roots;
    for (Object* o : runtime.AllObjects(true))
        if (o->GetScene() == this && !o->Parent()) roots.push_back(o);
    return roots;
}

Object& Scene::CreateObject(std::string objectName) {
    return runtime.CreateObject(std::move(objectName), this);
}

SceneManager::SceneManager(Runtime& runtime) : runtime(runtime) {
    // The constructor is private, so make_unique cannot reach it. This scene never enters the
    // loaded list, so single loads leave it alone.
    persistentScene.reset(new Scene(runtime, "DontDestroyOnLoad", -1, -1, true));
    persistentScene->loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    for (auto& r : builders)
        if (r.name == name) {
            // Replacing in place keeps the build index and keeps names unique, which the lookups
            // by name rely on.
            r.builder = std::move(builder);
            return;
        }
    builders.push_back({std::move(name), std::move(builder)});
}

const SceneManager::Registered* SceneManager::Find(std::string_view name) const {
    for (const auto& r : builders)
        if (r.name == name) return &r;
    return nullptr;
}

bool SceneManager::Exists(std::string_view name) const {
    return Find(name) != nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < builders.size(); ++i)
        if (builders[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(builders.size())) return "";
    return builders[static_cast<size_t>(index)].name;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : loaded)
        if (s->name == name) return s;
    return nullptr;
}

Scene* SceneManager::GetLoadedScene(int index) const {
    if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
    return loaded[static_cast<size_t>(index)];
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.loaded || scene.persistent) {
        Log::Error("SetActiveScene failed: the scene \"" + scene.name + "\" is not loaded");
        return false;
    }
    SetActive(&scene);
    return true;
}

void SceneManager::SetActive(Scene* scene) {
    if (active == scene) return;
    Scene* old = active;
    // active changes before the event, so a listener that reads ActiveScene already gets the new
    // scene. Either argument may be null.
    active = scene;
    activeSceneChanged.Invoke(old, scene);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!Find(name)) {
        Log::Error("Scene \"" + std::string(name) +
                   "\" couldn't be loaded because it has not been added to the build");
        return false;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    op->progress = 0.9f; // an immediate load does not wait in the background
    // Immediate loads go before background ones.
    auto it = std::find_if(pending.begin(), pending.end(), [](const auto& p) {
        return p->kind == AsyncOperation::Kind::Load && p->progress < 0.9f;
    });
    // Earlier immediate loads already stand at 0.9, so the search passes them and they keep their
    // order. A background load at 0.3 ends up behind the new one.
    pending.insert(it, op);
    Kick();
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!Find(name)) {
        Log::Error("Scene \"" + std::string(name) +
                   "\" couldn't be loaded because it has not been added to the build");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    // No Kick here: the load advances only when Process runs.
    pending.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!scene.loaded || scene.persistent) {
        Log::Error("Unloading the scene \"" + scene.name + "\" failed: it is not loaded");
        return nullptr;
    }
    // Counts the scenes left once this one and the unloads already queued are gone. With A and B
    // loaded and B's unload pending, a request for A gives 1 - 1 = 0 and is refused; a repeated
    // request for B gives 1 and gets the queued operation back.
    int remaining = 0;
    for (Scene* s : loaded)
        if (s != &scene) ++remaining;
    for (const auto& p : pending)
        if (p->kind == AsyncOperation::Kind::Unload && p->scene != &scene && p->scene && p->scene->loaded)
            --remaining;
    if (remaining <= 0) {
        Log::Error("Unloading the last loaded scene \"" + scene.name + "\" is not supported");
        return nullptr;
    }
    for (const auto& p : pending)
        if (p->kind == AsyncOperation::Kind::Unload && p->scene == &scene) return p;
    auto op = std::make_shared<AsyncOperation>();
    op->kind = AsyncOperation::Kind::Unload;
    op->scene = &scene;
    op->sceneName = scene.name;
    pending.push_back(op);
    Kick();
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* s = GetSceneByName(name);
    if (!s) {
        Log::Error("Unloading the scene \"" + std::string(name) + "\" failed: it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(*s);
}

// The processing test matters for requests made by builders or event listeners: the running
// Process loop picks them up itself.
void SceneManager::Kick() {
    // Outside a frame (set-up code, tests) the operation is carried out at once.
    if (!runtime.InFrame() && !runtime.InRoutine() && !processing) Process();
}

Scene& SceneManager::Build(const Registered& entry, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Unload erases from loaded, so the loop needs a copy. With A and B loaded and A active,
        // activeSceneChanged fires for A to B, B to null, then null to the new scene.
        std::vector<Scene*> old = loaded;
        for (Scene* s : old)
            Unload(*s);
    }
    // entry must be an element of builders, because the build index is worked out from its
    // address.
    int index = static_cast<int>(&entry - builders.data());
    scenes.push_back(std::unique_ptr<Scene>(new Scene(runtime, entry.name, index, nextHandle++, false)));
    Scene& scene = *scenes.back();
    scene.loaded = true;
    loaded.push_back(&scene);
    if (mode == LoadSceneMode::Single || !active) SetActive(&scene);
    runtime.BeginBuild(&scene);
    try {
        // A std::exception is logged and not passed on: the scene stays loaded with what was built
        // so far, and EndBuild below still closes BeginBuild.
        entry.builder(scene);
    } catch (const std::exception& e) {
        Log::Error("Building the scene \"" + entry.name + "\" failed: " + e.what());
    }
    runtime.EndBuild();
    if (mode == LoadSceneMode::Single) runtime.ResetLevelTime();
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    // The record stays in scenes, so pointers to an unloaded scene, such as those held by
    // operations, remain valid. This test makes a second Unload do nothing.
    if (!scene.loaded) return;
    runtime.DestroySceneObjects(scene);
    scene.loaded = false;
    loaded.erase(std::remove(loaded.begin(), loaded.end(), &scene), loaded.end());
    if (active == &scene) SetActive(loaded.empty() ? nullptr : loaded.front());
    sceneUnloaded.Invoke(scene);
}

void SceneManager::Process() {
    if (processing) return;
    processing = true;
    bool loadBlocked = false;
    // Operations requested while processing are handled in the same pass.
    for (size_t i = 0; i < pending.size();) {
        // This copy keeps the operation alive after the erase, which comes before the callbacks so
        // that they can change pending.
        std::shared_ptr<AsyncOperation> op = pending[i];
        if (op->kind == AsyncOperation::Kind::Unload) {
            if (op->scene) Unload(*op->scene);
            op->progress = 1.0f;
            op->done = true;
            pending.erase(pending.begin() + static_cast<long>(i));
            op->completed.Invoke();
            continue;
        }
        // Loads activate in request order; a held one holds those behind it.
        if (loadBlocked) {
            // Blocked loads still gain progress but cannot activate; the unloads above are not
            // held back.
            if (op->progress < 0.9f)
                op->progress =
                    std::min(0.9f, op->progress + 0.9f / static_cast<float>(std::max(1, loadFrames)));
            ++i;
            continue;
        }
        if (op->progress < 0.9f) {
            // With loadFrames at 3 the passes give 0.3, 0.6 and 0.9. The 1e-6 margin below absorbs
            // float rounding in these sums, so the third pass counts as finished.
            op->progress = std::min(0.9f, op->progress + 0.9f / static_cast<float>(std::max(1, loadFrames)));
            if (op->progress < 0.9f - 1e-6f) {
                loadBlocked = true;
                ++i;
                continue;
            }
            op->progress = 0.9f;
        }
        if (!op->allowSceneActivation) {
            loadBlocked = true;
            ++i;
            continue;
        }
        // Looked up again at activation, so a builder registered anew since the request is the one
        // used.
        const Registered* entry = Find(op->sceneName);
        pending.erase(pending.begin() + static_cast<long>(i));
        if (!entry) continue;
        Scene& scene = Build(*entry, op->mode);
        op->scene = &scene;
        op->progress = 1.0f;
        op->done = true;
        sceneLoaded.Invoke(scene, op->mode);
        op->completed.Invoke();
    }
    processing = false;
}

void SceneManager::UnloadAll() {
    // Operations dropped here do not become done, and their completed event does not fire.
    pending.clear();
    std::vector<Scene*> old = loaded;
    for (Scene* s : old)
        Unload(*s);
    runtime.DestroySceneObjects(*persistentScene);
}

} // namespace engine
