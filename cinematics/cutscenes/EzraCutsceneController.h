#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

// The wolf Ezra's entrance: its track calls EnterCinematic at the start and EndCinematic at the end.
class EzraCutsceneController final : public engine::Component {
public:
    engine::Ref<engine::Object> track;
    engine::Vector3 tmpPosition{};
    engine::Ref<engine::Object> vCamRoom;

    void EnterCinematic();
    void EndCinematic();

private:
    engine::Routine Closing();

    engine::RoutineSlot closing;
};
