#include "screens/dev/DevWindowController.h"
#include "engine/core/Log.h"
#include <string>

void DevWindowController::GoToLevelController(int index) {
    JumpTo(scenes, index);
}

void DevWindowController::GoToPuzzleLevelController(int index) {
    JumpTo(puzzleScenes, index);
}

void DevWindowController::JumpTo(const std::vector<std::string>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        engine::Log::Warning("DevWindowController has no scene at index " + std::to_string(index),
                             &GetObject());
        return;
    }
    jump.Start(names[static_cast<std::size_t>(index)], "DevWindowController", GetObject());
}
