#include "foundation/ui/WindowLinks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"

namespace {

WindowLinks* installed = nullptr;

// The hero's own input, else the first one in the scene.
engine::PlayerInput* HeroInput() {
    if (PlayerController* hero = PlayerController::Instance())
        if (engine::PlayerInput* input = hero->GetObject().GetComponent<engine::PlayerInput>()) return input;
    if (!engine::Runtime::HasCurrent()) return nullptr;
    return engine::Runtime::Current().FindObjectOfType<engine::PlayerInput>();
}

} // namespace

WindowLinks& WindowLinks::Current() {
    static WindowLinks game;
    return installed ? *installed : game;
}

void WindowLinks::Install(WindowLinks* links) {
    installed = links;
}

void WindowLinks::SwitchCurActionMap(std::string_view mapName) {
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

std::string WindowLinks::CurActionMapName() {
    PlayerController* hero = PlayerController::Instance();
    if (hero && !hero->playerInputID.empty()) return hero->playerInputID;
    engine::PlayerInput* input = HeroInput();
    if (!input || !input->CurrentActionMap()) return {};
    return input->CurrentActionMap()->Name();
}

void WindowLinks::StopPlayerActions(std::string_view key) {
    if (PlayerController* hero = PlayerController::Instance()) hero->StopPlayerActions(key);
}

void WindowLinks::ResumePlayerActions(std::string_view key) {
    if (PlayerController* hero = PlayerController::Instance()) hero->ResumePlayerActions(key);
}

engine::Event<>& WindowLinks::OnGamepadActive() {
    if (PlayerController* hero = PlayerController::Instance()) return hero->OnGamepadActive;
    return gamepadActive;
}

void WindowLinks::DeactivatePrincipalUI() {
    if (GameController* hub = GameController::Instance()) hub->DeactivatePrincipalUI();
}

void WindowLinks::ActivatePrincipalUI() {
    if (GameController* hub = GameController::Instance()) hub->ActivatePrincipalUI();
}

engine::Subscription WindowLinks::SubscribeCloseWindow(std::function<void()> handler) {
    GameController* hub = GameController::Instance();
    engine::Event<>* close = ActionCloseWindow(hub ? hub->GetGameData() : nullptr);
    return close ? close->Subscribe(std::move(handler)) : engine::Subscription{};
}

engine::Event<>* WindowLinks::ActionCloseWindow(GameData* gameData) {
    InputController* input = gameData ? gameData->InputController() : nullptr;
    return input ? &input->ActionCloseWindow : nullptr;
}

engine::Event<>* WindowLinks::ActionControllerDetected() {
    GameController* hub = GameController::Instance();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    return input ? &input->ActionControllerDetected : nullptr;
}

bool WindowLinks::TitleMenuPresent() {
    return false;
}
