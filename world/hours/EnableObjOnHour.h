#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

class TimeController;

// Shows its objects exactly while the clock's hour lies in [hourToEnable, hourToDisable); a window
// whose start is the larger hour wraps past midnight. Checked at start and at every hour.
class EnableObjOnHour final : public engine::Component {
public:
    int hourToEnable = 0;
    int hourToDisable = 0;
    std::vector<engine::Ref<engine::Object>> objsToEnable;
    bool isEnabled = false;
    engine::Ref<TimeController> timeController;

    static bool IsInsideWindow(int hour, int hourToEnable, int hourToDisable);
    // The argument is not used: the clock is read, so a late call still sees the true hour.
    void CheckHourToEnableDisable(int hour);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetObjects(bool active);

    engine::Subscription hourListener;
};
