#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include <memory>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

// A tab of the journal: lit under the pointer, pressed for a moment when clicked, and kept lit while
// its tab is the one shown.
class JornalLabelController final : public engine::Component,
                                    public engine::ui::IPointerEnterHandler,
                                    public engine::ui::IPointerExitHandler,
                                    public engine::ui::IPointerUpHandler {
public:
    static constexpr float PressedSeconds = 0.1f;

    engine::Ref<engine::ui::Image> Buton;
    std::shared_ptr<engine::Sprite> NormalButon;
    std::shared_ptr<engine::Sprite> HighlitedButon;
    std::shared_ptr<engine::Sprite> PresedButon;
    bool SelectecLabel = false;

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    // The look of the chosen tab or of the others.
    void ShowSelected(bool selected);

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Routine PressedThenLit();

    engine::RoutineHandle pressed;
};
