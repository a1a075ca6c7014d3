/*
 * On mobile platforms, moves the box once at creation, leaving out the anchored position, and
 * enlarges its parts.
 */
#include "player/touch/MoveItemUiMobile.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "player/touch/MobileLayoutMoves.h"

void MoveItemUiMobile::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    MobileLayoutMoves::MoveTo(elementToMove, newLocation, false);
    MobileLayoutMoves::Grow(individualElements, newScale);
}
