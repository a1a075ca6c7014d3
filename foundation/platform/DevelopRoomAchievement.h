#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// In the hidden room: a second after the room starts, unlocks the secret achievement.
class DevelopRoomAchievement final : public engine::Component {
protected:
    void OnStart() override;

private:
    engine::Routine UnlockSoon();
};
