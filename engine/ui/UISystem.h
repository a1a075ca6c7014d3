#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine::ui {

class EventSystem;
class Graphic;

// The user-interface service: runs the current event system's input module at the start of each
// frame, right after the input service, and the layouts at the end of the frame's late pass.
class UISystem final : public System {
public:
    explicit UISystem(Runtime& runtime) : System(runtime) {}
    int Order() const override { return -900; }
    void OnInput() override;
    void OnLateFrame() override;

    static constexpr Vector2 kDefaultScreenSize{1920.0f, 1080.0f};
    Vector2 screenSize = kDefaultScreenSize; // pixels
    Ref<EventSystem> currentEventSystem;

    // Graphics that take the pointer at a screen point, topmost first: higher canvas sorting order,
    // then later in the hierarchy.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
};

} // namespace engine::ui
