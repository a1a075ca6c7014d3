#pragma once
#include "engine/core/Component.h"
#include "screens/dev/DevSceneJump.h"
#include <string>

// Developer button: jumps to `sceneName` and puts the hero where that scene's own hero stood.
class DebugLoadSceneButton final : public engine::Component {
public:
    std::string sceneName;

    void Load();

private:
    DevSceneJump jump;
};
