#include "screens/journal/JornalWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWindows.h"
#include "screens/map/MapWindowController.h"
#include <string>

bool JornalWindowController::RefusesToOpen() const {
    if (!canOpenWindow || isItOpen) return true;
    if (HubWindows* hub = HubWindows::Current())
        if (const MapWindowController* map = hub->GetMapController(); map && map->isItOpen) return true;
    HeroControl* hero = HeroControl::Current();
    return hero && (hero->GetControlsStopped() || !hero->allowOpenUI() || hero->GetIsInteractingWithNPC());
}

void JornalWindowController::OpenWindow(bool CanCloseWindow) {
    if (RefusesToOpen()) return;
    canCloseWindow = CanCloseWindow;
    if (engine::Object* button = closeButton.Get()) button->SetActive(CanCloseWindow);
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
    engine::Time::SetTimeScale(0.0f);
}

void JornalWindowController::CloseWindow() {
    if (canCloseWindow) Close();
}

void JornalWindowController::Close() {
    if (!isItOpen) return;
    session.Close();
    isItOpen = false;
    engine::Time::SetTimeScale(1.0f);
}

void JornalWindowController::ChangeOfLabel(int type) {
    if (type < 0 || type >= TabCount) {
        engine::Log::Warning("JornalWindowController: there is no journal tab " + std::to_string(type) +
                                 "; the tab stays " + std::to_string(currentLabel),
                             &GetObject());
        return;
    }
    currentLabel = type;
}
