#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Selectable;
}

// Gives a pressed button a short squash, on unscaled time so buttons react in paused windows.
class SelectableScaleAnimation : public engine::Component,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IPointerUpHandler,
                                 public engine::ui::IPointerExitHandler {
public:
    static constexpr float PressedScale = 0.75f;
    static constexpr float SquashSeconds = 0.15f;

    // The object whose transform is scaled; this object when not set.
    engine::Ref<engine::Object> target;
    engine::Ref<engine::ui::Selectable> selectable; // looked up on creation; none counts as interactable
    engine::Vector3 defaultScale = engine::Vector3::One(); // own local scale at creation

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

protected:
    void OnCreate() override;

private:
    bool IsInteractable() const;
    void ScaleTo(engine::Vector3 scale);
};
