/*
 * On mobile platforms, places the icon row once at creation, anchored position included, then
 * multiplies its icons' scale and widens the spacing; elsewhere the scene's layout stays
 * untouched.
 */
#include "player/touch/MoveInventoryAndJournalIconsInMobile.h"
#include "engine/platform/Application.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "player/touch/MobileLayoutMoves.h"

void MoveInventoryAndJournalIconsInMobile::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    MobileLayoutMoves::MoveTo(elementToMove, newLocation, true);
    MobileLayoutMoves::Grow(individualElements, newScale);
    if (engine::ui::HorizontalLayoutGroup* row = layoutGroup.Get()) row->spacing = newLayoutSpacing;
}
