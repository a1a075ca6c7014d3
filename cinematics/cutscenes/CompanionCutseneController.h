#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

// The end of the badger companion's track: the companion who follows Zad back beside him.
class CompanionCutseneController final : public engine::Component {
public:
    engine::Vector3 tmpPosition{};
    engine::Vector3 finalPosition{};
    engine::Ref<engine::Object> tiemeline;

    void TeleportRealZad();
    void TeleportToFinalPosition();
    void TurnCutsceneOff();

private:
    engine::Routine CompanionReturn();

    engine::RoutineSlot sequence;
};
