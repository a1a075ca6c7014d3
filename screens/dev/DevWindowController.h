#pragma once
#include "engine/core/Component.h"
#include "screens/dev/DevSceneJump.h"
#include <string>
#include <vector>

// The developer window's scene jumps: each lands the hero where the loaded scene's own hero stood.
class DevWindowController final : public engine::Component {
public:
    std::vector<std::string> scenes;
    std::vector<std::string> puzzleScenes;

    void GoToLevelController(int index);
    void GoToPuzzleLevelController(int index);

private:
    void JumpTo(const std::vector<std::string>& names, int index);

    DevSceneJump jump;
};
