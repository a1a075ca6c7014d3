/*
 * Switches a torch's flame on and off and paints it in a dealt colour. Lighting and tinting are
 * independent: ChangeTorchColor never shows the flame, and TurnTorchOn leaves the colour as it was
 * last set.
 */
#include "puzzles/rooms/sirka/SirkaTorchController.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"

void SirkaTorchController::TurnTorchOn() {
    // Plays on every call, even if the flame already shows; turning off is silent.
    TowerRoomStart::PlaySound("LV_00_FIRE_TORCH_01");
    TowerRoomStart::Show(torch, true);
}

void SirkaTorchController::TurnTorchOff() {
    TowerRoomStart::Show(torch, false);
}

engine::Color SirkaTorchController::Tint(SirkaHalf::Colour colour) const {
    switch (colour) {
    case SirkaHalf::Colour::Blue:
        return blueColor;
    case SirkaHalf::Colour::Red:
        return redColor;
    case SirkaHalf::Colour::Yellow:
        return yellowColor;
    case SirkaHalf::Colour::Orange:
        return orangeColor;
    case SirkaHalf::Colour::Green:
        return greenColor;
    case SirkaHalf::Colour::Purpple:
        return purppleColor;
    }
    // Reached only by a value outside the named colours; blue then stands in.
    return blueColor;
}

void SirkaTorchController::ChangeTorchColor(SirkaHalf::Colour colour) {
    const engine::Color tint = Tint(colour);
    // Each renderer is optional, so a torch that lacks one still tints the other.
    if (engine::SpriteRenderer* look = torchColor.Get()) look->color = tint;
    if (engine::SpriteRenderer* look = fireLigthComor.Get()) look->color = tint;
}
