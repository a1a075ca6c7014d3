#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The village's instrument cutscene, switched on by its gate: the musician greets Zad in a few
// lines, and the cutscene records itself as played and clears the hub's flag.
class InstrumentCutscene final : public engine::Component {
public:
    static constexpr const char* HeroKey = "instrumentcutscene";

    std::shared_ptr<engine::Sprite> head;
    std::string speakerId;
    std::vector<std::string> lineKeys;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Play();

    engine::RoutineSlot playing;
    ScriptedSceneHold hold{HeroKey};
    CinematicLines lines;
};
