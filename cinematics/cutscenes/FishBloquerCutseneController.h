#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class CinematicsSaveController;

// Whether the scene shows the cutscene of the freed fish that cleared a path blocker: only once the
// save has the fish free.
class FishBloquerCutseneController final : public engine::Component {
public:
    engine::Ref<engine::Object> cutscene; // the cutscene's track object
    engine::Ref<engine::Object> trigger;
    engine::Ref<CinematicsSaveController> saveController; // hides the trigger once the record is played

    void checkFishStatus();
};
