#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
}

class GameData;

// Sets its objects on or off for the hour each time it is activated; it does not follow the
// hours while it stays active.
class EnableDisableOnHour final : public engine::Component {
public:
    static constexpr float ActivationDelay = 0.5f;

    std::shared_ptr<GameData> gameData; // the hub's registry when unset
    int hourToEnable = 0;
    int hourToDisable = 0;
    std::vector<engine::Ref<engine::Object>> objects;
    engine::RoutineSlot enableRoutine;

    // The hour rule by itself: on at hourToEnable, then off at hourToDisable (equal hours: off).
    void CheckHourToChangeBehaviour(int hour);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine ActivationRoutine();
    void SetObjects(bool active);
};
