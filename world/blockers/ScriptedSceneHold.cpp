/*
 * Takes control, HUD, menus and screen away for a scene and gives them back. The HUD, menus and
 * controller each have a flag that is set on taking and cleared on returning, so a repeated return
 * does nothing. The hero and the screen cover are tracked by their own helper objects.
 */
#include "world/blockers/ScriptedSceneHold.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFader.h"

HubHud* ScriptedSceneHold::Hub() {
    return HubHud::Current();
}

HeroControl* ScriptedSceneHold::Hero() {
    return HeroControl::Current();
}

void ScriptedSceneHold::HoldHero() {
    hold.Hold();
}

void ScriptedSceneHold::HideHud() {
    if (HubHud* hub = Hub()) hub->DeactivatePrincipalUI();
    hudHidden = true;
}

void ScriptedSceneHold::ShowHud() {
    if (!hudHidden) return;
    hudHidden = false;
    if (HubHud* hub = Hub()) hub->ActivatePrincipalUI();
}

void ScriptedSceneHold::HideMenus() {
    if (HubHud* hub = Hub()) hub->DeactivatePauseWindowAndBag();
    menusHidden = true;
}

void ScriptedSceneHold::ShowMenus() {
    if (!menusHidden) return;
    menusHidden = false;
    if (HubHud* hub = Hub()) hub->ActivatePauseWindowAndBag();
}

void ScriptedSceneHold::Cover() {
    HubHud* hub = Hub();
    // Without a hub the cover still gets its call, with a null fader.
    cover.Cover(hub ? hub->GetFadeInGame() : nullptr);
}

void ScriptedSceneHold::DisableController() {
    if (HeroControl* hero = Hero()) hero->SetEnabled(false);
    controllerOff = true;
}

void ScriptedSceneHold::EnableController() {
    if (!controllerOff) return;
    controllerOff = false;
    if (HeroControl* hero = Hero()) hero->SetEnabled(true);
}

void ScriptedSceneHold::ReleaseAll() {
    // Each call skips what is not taken, so this can follow a scene that ended normally.
    EnableController();
    Uncover();
    ShowHud();
    ShowMenus();
    ReleaseHero();
}
