#pragma once
#include "engine/core/Component.h"

// In each tower room: the puzzle fog on, and the hub's banner asked for the room's name.
class PuzzleNameDisplayTrigger final : public engine::Component {
public:
    static constexpr float Delay = 0.1f;

    bool overWritteRoomIndex = false;
    int newIndex = 0;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine ShowNameRoutine();
};
