#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The final room: half a second after it starts, the hub's floor in play becomes the final room's.
class FinalRoomController final : public engine::Component {
public:
    static constexpr int FinalRoomSaveIndex = 24;
    static constexpr float Delay = 0.5f;

protected:
    void OnStart() override;

private:
    engine::Routine SetFloor();
};
