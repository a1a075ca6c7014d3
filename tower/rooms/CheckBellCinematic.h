#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class SavePuzzleController;

// Shows a set of objects only while a record is not done (the bell's cinematic until it has run).
class CheckBellCinematic final : public engine::Component {
public:
    engine::Ref<SavePuzzleController> controller;
    std::vector<engine::Ref<engine::Object>> objsToEnable;

protected:
    void OnStart() override;
};
