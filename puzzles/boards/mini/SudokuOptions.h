/*
 * Declares a number button whose pointer-down and pointer-up handlers forward straight to Pressed
 * and Released, so both can also be called without a pointer event.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

// A number button of the square: it writes its number into the chosen cell.
class SudokuOptions final : public engine::Component,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
public:
    static constexpr float PressScale = 0.8f;

    engine::Vector3 originalSize;
    int numberValue = 0;
    engine::Ref<engine::Object> tokenAsing;

    void Pressed();
    void Released();
    bool Interactable() const;
    // The event data goes unused, so the handler passes on neither the pointer nor its position.
    void OnPointerDown(engine::ui::PointerEventData&) override { Pressed(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Released(); }

protected:
    void OnStart() override;
};
