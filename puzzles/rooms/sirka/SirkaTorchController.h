/*
 * Declares a torch made of a flame object that is shown or hidden, renderers that take a tint, and
 * the palette that turns a puzzle colour into that tint.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/sirka/SirkaHalf.h"

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// A torch of the Sirka room: lit in the colour its button was dealt.
class SirkaTorchController final : public engine::Component {
public:
    engine::Ref<engine::Object> torch; // the flame
    engine::Ref<engine::SpriteRenderer> torchColor;
    engine::Ref<engine::SpriteRenderer> fireLigthComor;
    engine::Ref<engine::SpriteRenderer> hintRenderer;
    // The shades are members, not constants, so each torch can have its own. Tint reads them when
    // called, so a shade changed later shows only after the next ChangeTorchColor.
    engine::Color redColor{0.9f, 0.2f, 0.2f, 1.0f};
    engine::Color blueColor{0.25f, 0.45f, 1.0f, 1.0f};
    engine::Color greenColor{0.3f, 0.85f, 0.3f, 1.0f};
    engine::Color orangeColor{1.0f, 0.55f, 0.15f, 1.0f};
    engine::Color yellowColor{1.0f, 0.9f, 0.25f, 1.0f};
    engine::Color purppleColor{0.65f, 0.3f, 0.9f, 1.0f};

    void TurnTorchOn();
    void TurnTorchOff();
    void ChangeTorchColor(SirkaHalf::Colour colour);
    engine::Color Tint(SirkaHalf::Colour colour) const;
};
