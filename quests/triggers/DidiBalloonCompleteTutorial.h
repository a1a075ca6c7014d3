#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}

// Objects that come out once the song composer's tutorial has played its demonstration.
class DidiBalloonCompleteTutorial final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objToEnable;

    void CompleteBalloon();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Subscription tutorialEnded;
};
