#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// Objects seen only through the magnifying glass: shown while it is open, hidden otherwise, from
// the first frame on whatever the scene has them.
class ActivateObjWhenGlassOpens final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objToEnable;

    void EnableObj() { SetShown(true); }
    void DisableObj() { SetShown(false); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    engine::Subscription opened;
    engine::Subscription closed;
};
