#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Shows a speech bubble for two seconds of game time.
class KS_BubbleController : public engine::Component {
public:
    engine::Ref<engine::Object> buble;
    static constexpr float ShowSeconds = 2.0f;

    // Each call hides the bubble 2 s later; an earlier call's hide is not pushed back.
    void ShowBubble();

private:
    engine::Routine ShowAndHide();
};
