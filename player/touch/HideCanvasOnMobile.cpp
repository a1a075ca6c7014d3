/*
 * On a mobile platform, disables the referenced canvas component at creation without deactivating
 * its object.
 */
#include "player/touch/HideCanvasOnMobile.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"

void HideCanvasOnMobile::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    if (engine::ui::Canvas* shown = canvas.Get()) shown->SetEnabled(false);
}
