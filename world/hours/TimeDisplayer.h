#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>

namespace engine::ui {
class Text;
}
class GameData;
class TimeController;

// A debug read-out of the game clock: day, hours, minutes, seconds and the clock's rate.
class TimeDisplayer final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTime;
    std::shared_ptr<GameData> gameData;
    engine::Ref<TimeController> timeController; // taken from the registry once it has one

    // "01d 08h 05m 09s  1s = 1m" for that clock.
    static std::string Describe(const TimeController& clock);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Subscription clockAssigned;
};
