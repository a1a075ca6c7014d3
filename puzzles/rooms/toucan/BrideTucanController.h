#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/rooms/toucan/ToucanLever.h"
#include <string_view>

namespace engine {
class Object;
}
class TweenUtilities;

// A bridge of the toucan room that the levers raise and take away, each with its animation; a new
// opening cancels a pending hide.
class BrideTucanController final : public engine::Component {
public:
    static constexpr std::string_view OpenSound = "LV_00_TOWER_LEVER_UP";
    static constexpr std::string_view CloseSound = "LV_00_TOWER_LEVER_DOWN";
    static constexpr float HideAfter = 1.0f;

    engine::Ref<engine::Object> bridgeObject;
    engine::Ref<TweenUtilities> bridge;

    void OpenBridge();
    void CloseBridge();

private:
    engine::Routine Closing();

    BridgeSounds sounds;
    engine::RoutineSlot closeRoutine;
};
