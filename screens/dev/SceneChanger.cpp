/*
 * Both overloads hand the request to the runtime's scenes and turn a refusal into a warning and a
 * false result, so callers can react.
 */
#include "screens/dev/SceneChanger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

bool SceneChanger::LoadScene(int buildIndex) {
    if (GetRuntime().Scenes().LoadScene(buildIndex)) return true;
    engine::Log::Warning("SceneChanger has no scene at build index " + std::to_string(buildIndex),
                         &GetObject());
    return false;
}

bool SceneChanger::LoadScene(const std::string& sceneName) {
    if (GetRuntime().Scenes().LoadScene(sceneName)) return true;
    // The quotes keep an empty name visible in the log.
    engine::Log::Warning("SceneChanger has no scene named \"" + sceneName + "\"", &GetObject());
    return false;
}
