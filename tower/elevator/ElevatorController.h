#pragma once
#include "engine/core/Component.h"

// The elevator's own floor record: made on its first start, already done, with one solved-floor
// analytics event; later starts find it and send nothing.
class ElevatorController final : public engine::Component {
public:
    static constexpr const char* QuestName = "ElevatorQuest";

    int RoomIndex = 0;
    bool ElevadorUnlocked = false; // set on every start, whatever the record says

protected:
    void OnStart() override;
};
