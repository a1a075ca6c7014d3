/*
 * Passes its own colour to the room controller when the collider entering belongs to the hero's
 * body; others are ignored.
 */
#include "puzzles/rooms/crow/ColorColiderController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "puzzles/rooms/crow/CrowPuzzleController.h"

void ColorColiderController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HeroBody::On(other.GetObject())) return;
    if (CrowPuzzleController* room = controller.Get()) room->ChangeColor(ColorCol);
}
