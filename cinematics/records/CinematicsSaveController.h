#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Object;
}
struct CutsenesSaveData;

// Beside a numbered cutscene: makes its played record on the first start of the scene, and hides
// the cutscene's trigger on every later start once the record says played.
class CinematicsSaveController final : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Object> cutsceneTrigger;
    bool introScenePlayed = false;

    bool CheckCutscenePlayed() const;
    // Marks the record played; without a record (the controller never started) nothing changes.
    void SaveCutscnePlayed();

protected:
    void OnStart() override;
};
