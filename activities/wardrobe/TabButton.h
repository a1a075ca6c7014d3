#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine
class TabGroup;

// One tab of a tab bar: registers with its group, and selecting it (a click, a press, the pointer)
// tells the group.
class TabButton final : public engine::Component,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler,
                        public engine::ui::IPointerClickHandler {
public:
    engine::Ref<TabGroup> tabGroup;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::Object> indicador; // shown on the selected tab
    engine::Ref<engine::ui::Button> button;

    void Select();
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
};
