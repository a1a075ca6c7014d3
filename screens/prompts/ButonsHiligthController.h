#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include <memory>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// A button's three looks (normal, highlighted, pressed): its picture and its label's colour follow
// the pointer and the focus, with the navigation sound. A wardrobe button only plays the sound: its
// look is the wardrobe's.
class ButonsHiligthController final : public engine::Component,
                                      public engine::ui::IPointerEnterHandler,
                                      public engine::ui::IPointerExitHandler,
                                      public engine::ui::IPointerUpHandler,
                                      public engine::ui::ISelectHandler,
                                      public engine::ui::IDeselectHandler {
public:
    static constexpr float PressedSeconds = 0.1f;

    engine::Ref<engine::ui::Image> Buton;
    std::shared_ptr<engine::Sprite> NormalButon;
    std::shared_ptr<engine::Sprite> HighlitedButon;
    std::shared_ptr<engine::Sprite> PresedButon;
    engine::Ref<engine::ui::Text> butonText; // may be none
    engine::Color normalTextColor = engine::Color::Black();
    engine::Color highlitedTextColor = engine::Color::Black();
    engine::Color presedTextColor = engine::Color::Black();
    bool isClothingButton = false;
    bool isStartButton = false; // with isClothingButton: highlighted and selected when shown
    bool autoPressOnSelect = false;
    engine::Event<> eventWhenHighlighted;

    void SetCurrentSelectedObjectToThis();
    // Buton from the picture on this object.
    void GetImage();

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnSelect(engine::ui::PointerEventData& eventData) override;
    void OnDeselect(engine::ui::PointerEventData& eventData) override;

protected:
    void OnActivate() override;

private:
    void Highlight();
    void ShowNormal();
    void Show(const std::shared_ptr<engine::Sprite>& picture, engine::Color textColor);
    engine::Routine BackToNormal();

    engine::RoutineSlot pressed;
};
