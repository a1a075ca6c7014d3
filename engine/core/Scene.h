#pragma once
#include "engine/core/Event.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Runtime;

enum class LoadSceneMode { Single, Additive };

// One loaded copy of a scene. A reload gives a second copy with the same name and another handle.
class Scene {
public:
    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }
    bool IsPersistentScene() const { return persistent; }

    // Root objects of this scene, in creation order.
    std::vector<Object*> RootObjects() const;
    Object& CreateObject(std::string objectName);
    Runtime& GetRuntime() const { return runtime; }

private:
    Scene(Runtime& runtime, std::string name, int buildIndex, int handle, bool persistent)
        : runtime(runtime), name(std::move(name)), buildIndex(buildIndex), handle(handle),
          persistent(persistent) {}

    Runtime& runtime;
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool loaded = false;
    bool persistent = false;

    friend class SceneManager;
};

// A background scene operation. A load's progress stops at 0.9 while activation is held.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool allowSceneActivation = true;
    // The loaded scene once done (loads), or the scene being unloaded.
    Scene* GetScene() const { return scene; }
    Event<> completed;

private:
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    float progress = 0.0f;
    bool done = false;
    Scene* scene = nullptr;
    friend class SceneManager;
};

// Registry of scene builders by name, the loaded scenes and the active one. Loads and unloads are
// carried out in the frame's background pass; requested outside a frame, they are carried out at once.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    // Scenes get build indexes in registration order.
    void RegisterScene(std::string name, Builder builder);
    bool Exists(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const; // -1 when unknown
    std::string NameOfBuildIndex(int index) const; // "" when unknown
    int SceneCountInBuild() const { return static_cast<int>(builders.size()); }

    // Single or additive load, done by the end of the current frame. An unknown name logs an error.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // None (with an error) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads that copy; done by the end of the current frame. The last loaded scene cannot be unloaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    // The oldest loaded copy of that name.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene* ActiveScene() const { return active; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const; // the oldest loaded copy
    int LoadedSceneCount() const { return static_cast<int>(loaded.size()); }
    Scene* GetLoadedScene(int index) const;
    const std::vector<Scene*>& LoadedScenes() const { return loaded; }
    // The home of persistent objects, outside every loaded scene.
    Scene& PersistentScene() { return *persistentScene; }

    // Frames a background load takes to reach 0.9.
    int loadFrames = 3;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Runs the pending operations; called by the runtime in the frame's background pass.
    void Process();
    // Unloads everything, persistent objects included (runtime shut-down).
    void UnloadAll();

private:
    struct Registered {
        std::string name;
        Builder builder;
    };
    const Registered* Find(std::string_view name) const;
    Scene& Build(const Registered& entry, LoadSceneMode mode);
    void Unload(Scene& scene);
    void SetActive(Scene* scene);
    void Kick();

    Runtime& runtime;
    std::vector<Registered> builders;
    std::vector<std::unique_ptr<Scene>> scenes; // every scene record ever made; unloaded ones stay as husks
    std::vector<Scene*> loaded;                 // in load order
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistentScene;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    int nextHandle = 1;
    bool processing = false;
};

} // namespace engine
