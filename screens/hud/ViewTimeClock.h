#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Transform;
}
class GameData;
class TimeController;

// The HUD clock's hand: one turn a day, upright at midnight, following the game clock.
class ViewTimeClock final : public engine::Component {
public:
    std::shared_ptr<GameData> gameData;
    engine::Ref<TimeController> timeController; // taken from the registry once it has one
    float hoursOffest = 0.0f;                   // added to the clock's hours before drawing
    engine::Transform* handPivot = nullptr;     // the hand, a child of the clock

    // The hand's angle about the screen's normal for a clock hour with its fraction.
    static float HandAngle(float hours, float offset);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Subscription clockAssigned;
};
