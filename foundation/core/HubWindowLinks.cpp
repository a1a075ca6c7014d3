/*
 * Answers the window code's requests for input, hero and HUD by passing them to the player and the
 * hub. The singletons are looked up on each call and not kept, so the links follow a hero or hub
 * that comes or goes. When one is missing, a call does nothing, returns null or an empty name, or
 * falls back to the scene's input or the base class.
 */
#include "foundation/core/HubWindowLinks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"

namespace {

// The hero's own input, else the first one in the scene.
engine::PlayerInput* HeroInput() {
    if (PlayerController* hero = PlayerController::Instance())
        if (engine::PlayerInput* input = hero->GetObject().GetComponent<engine::PlayerInput>()) return input;
    // Without a running engine there is no scene to search, so this must be checked before
    // Current().
    if (!engine::Runtime::HasCurrent()) return nullptr;
    return engine::Runtime::Current().FindObjectOfType<engine::PlayerInput>();
}

} // namespace

// Here, beside the game's links: the window code only asks for links, the hub provides them.
WindowLinks& WindowLinks::Current() {
    static HubWindowLinks game;
    // An installed set of links wins over the game's own.
    return installed ? *installed : game;
}

void HubWindowLinks::SwitchCurActionMap(std::string_view mapName) {
    if (PlayerController* hero = PlayerController::Instance()) {
        hero->SwitchCurActionMap(mapName);
        return;
    }
    engine::PlayerInput* input = HeroInput();
    if (!input) {
        engine::Log::Warning("No player input to switch to the " + std::string(mapName) + " action map.");
        return;
    }
    input->SwitchCurrentActionMap(mapName);
}

std::string HubWindowLinks::CurActionMapName() {
    PlayerController* hero = PlayerController::Instance();
    // The name kept by the hero comes first. An empty result means that neither he nor an input
    // could name a map.
    if (hero && !hero->playerInputID.empty()) return hero->playerInputID;
    engine::PlayerInput* input = HeroInput();
    if (!input || !input->CurrentActionMap()) return {};
    return input->CurrentActionMap()->Name();
}

HoldableHero* HubWindowLinks::Hero() {
    return PlayerController::Instance();
}

engine::Event<>& HubWindowLinks::OnGamepadActive() {
    // The reference belongs to the hero present now; ask again after he is replaced.
    if (PlayerController* hero = PlayerController::Instance()) return hero->OnGamepadActive;
    return WindowLinks::OnGamepadActive();
}

void HubWindowLinks::DeactivatePrincipalUI() {
    if (GameController* hub = GameController::Instance()) hub->DeactivatePrincipalUI();
}

void HubWindowLinks::ActivatePrincipalUI() {
    if (GameController* hub = GameController::Instance()) hub->ActivatePrincipalUI();
}

GameData* HubWindowLinks::HubGameData() {
    GameController* hub = GameController::Instance();
    return hub ? hub->GetGameData() : nullptr;
}

// Takes the input from the registry passed in, while ActionControllerDetected asks the hub. Both
// return null without an input controller, so callers must check.
engine::Event<>* HubWindowLinks::ActionCloseWindow(GameData* gameData) {
    InputController* input = gameData ? gameData->InputController() : nullptr;
    return input ? &input->ActionCloseWindow : nullptr;
}

engine::Event<>* HubWindowLinks::ActionControllerDetected() {
    GameController* hub = GameController::Instance();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    return input ? &input->ActionControllerDetected : nullptr;
}
