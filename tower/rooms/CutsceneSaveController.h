#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <vector>

namespace engine {
class Object;
}

// Remembers that a scene's intro cutscene has played, and on later visits puts the scene in its
// after-intro state instead of playing it again.
class CutsceneSaveController final : public engine::Component {
public:
    int RoomIndex = 0;
    TowerQuestSaveData tSaveData; // a copy of the cutscene's record as last read or written
    bool introScenePlayed = false;
    std::vector<engine::Ref<engine::Object>> elementsToDeactivate;
    std::vector<engine::Ref<engine::Object>> elementsToActivate;
    engine::Ref<engine::Object> zadPosition;

protected:
    void OnStart() override;
};
