#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
class TweenUtilities;

// The fountain's reward: the first time it shows in a save it pops up on top of the fountain and
// drops to the floor; every later time it lies on the floor already.
class VillageFountainReward final : public engine::Component {
public:
    engine::Ref<TweenUtilities> onTopObject;
    float tweenTimeToWait = 1.0f;
    engine::Ref<engine::Object> onFloorObject;

    void MarkObjectAsCalled();

protected:
    void OnActivate() override;

private:
    engine::Routine LandOnTheFloor();
    void ShowOnFloor();

    engine::RoutineSlot landing;
};
