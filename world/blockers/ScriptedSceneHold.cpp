#include "world/blockers/ScriptedSceneHold.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/UIFader.h"
#include "player/PlayerController.h"

GameController* ScriptedSceneHold::Hub() {
    return GameController::Instance();
}

PlayerController* ScriptedSceneHold::Hero() {
    return PlayerController::Instance();
}

void ScriptedSceneHold::HoldHero() {
    hold.Hold(Hero());
}

void ScriptedSceneHold::HideHud() {
    if (GameController* hub = Hub()) hub->DeactivatePrincipalUI();
    hudHidden = true;
}

void ScriptedSceneHold::ShowHud() {
    if (!hudHidden) return;
    hudHidden = false;
    if (GameController* hub = Hub()) hub->ActivatePrincipalUI();
}

void ScriptedSceneHold::HideMenus() {
    if (GameController* hub = Hub()) hub->DeactivatePauseWindowAndBag();
    menusHidden = true;
}

void ScriptedSceneHold::ShowMenus() {
    if (!menusHidden) return;
    menusHidden = false;
    if (GameController* hub = Hub()) hub->ActivatePauseWindowAndBag();
}

void ScriptedSceneHold::Cover() {
    GameController* hub = Hub();
    cover.Cover(hub ? hub->fadeInGame.Get() : nullptr);
}

void ScriptedSceneHold::DisableController() {
    if (PlayerController* hero = Hero()) hero->SetEnabled(false);
    controllerOff = true;
}

void ScriptedSceneHold::EnableController() {
    if (!controllerOff) return;
    controllerOff = false;
    if (PlayerController* hero = Hero()) hero->SetEnabled(true);
}

void ScriptedSceneHold::ReleaseAll() {
    EnableController();
    Uncover();
    ShowHud();
    ShowMenus();
    ReleaseHero();
}
