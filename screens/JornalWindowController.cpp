/*
 * Opens the journal over a paused game and tracks which tab is chosen. OpenWindow gives way to
 * RefusesToOpen, then switches input to the UI map, stops the player and sets the time scale to 0.
 * Close undoes all of it, while CloseWindow is the guarded way in, used by the close input.
 */
#include "screens/JornalWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"
#include "player/PlayerController.h"
#include "screens/MapWindowController.h"
#include <string>

bool JornalWindowController::RefusesToOpen() const {
    if (!canOpenWindow || isItOpen) return true;
    // The two windows exclude each other on this side: an open map keeps the journal shut.
    if (const GameController* hub = GameController::Instance())
        if (const MapWindowController* map = hub->mapController.Get(); map && map->isItOpen) return true;
    const PlayerController* hero = PlayerController::Instance();
    // With no hero present, the hero's state cannot refuse the window.
    return hero && (hero->controlsStopped || !hero->allowOpenUI() || hero->isInteractingWithNPC);
}

void JornalWindowController::OpenWindow(bool CanCloseWindow) {
    if (RefusesToOpen()) return;
    canCloseWindow = CanCloseWindow;
    if (engine::Object* button = closeButton.Get()) button->SetActive(CanCloseWindow);
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
    WindowLinks::Current().SwitchCurActionMap("UI");
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
    WindowLinks::Current().StopPlayerActions(HeroKey);
    engine::Time::SetTimeScale(0.0f);
}

void JornalWindowController::CloseWindow() {
    // A journal opened with CanCloseWindow false ignores the close input; Close itself does not
    // check the flag.
    if (canCloseWindow) Close();
}

void JornalWindowController::Close() {
    closeInput.Release();
    if (!isItOpen) return;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    isItOpen = false;
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
    // Sets normal speed outright, not the scale that was in force before opening.
    engine::Time::SetTimeScale(1.0f);
}

void JornalWindowController::ChangeOfLabel(int type) {
    // Valid tabs run from 0 to TabCount - 1; anything else leaves the current tab alone.
    if (type < 0 || type >= TabCount) {
        engine::Log::Warning("JornalWindowController: there is no journal tab " + std::to_string(type) +
                                 "; the tab stays " + std::to_string(currentLabel),
                             &GetObject());
        return;
    }
    currentLabel = type;
}
