#pragma once
#include "engine/core/Component.h"
#include <string>

// A developer's scene switch: loads a scene as the only one, by build index or by name.
class SceneChanger final : public engine::Component {
public:
    // False (with a log line) for a scene the pack does not hold.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& sceneName);
};
