#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {
namespace ui {
class Text;
}
} // namespace engine

// The floating movement pad: the first finger's direction from where the pad was touched goes to
// its virtual-gamepad control at full length (the pad has no partial tilt); letting go, or sliding
// off the pad, sends (0, 0).
class OnScreenMovement final : public engine::ui::OnScreenControl,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IPointerExitHandler {
public:
    engine::Ref<engine::Object> startPress;   // marker at the touch-down point
    engine::Ref<engine::Object> currentPress; // marker at the finger
    engine::Ref<engine::ui::Text> directionValue;
    engine::Vector2 startPosition;
    engine::Vector2 currentPosition;
    bool isActive = false;

    static constexpr float MinimumOffset = 1e-5f;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

protected:
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void Release();
    static void Place(const engine::Ref<engine::Object>& marker, engine::Vector2 at);
    static void Show(const engine::Ref<engine::Object>& marker, bool shown);
};
