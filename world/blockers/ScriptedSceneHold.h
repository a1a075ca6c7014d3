#pragma once
#include "foundation/ui/ScreenCover.h"
#include "player/HeroHold.h"
#include <string_view>

class HubHud;
class HeroControl;

// What a scripted reward or passage scene has taken from the game (the hero under its key, the HUD,
// the menus, the hero's controller, a covered screen), so that whichever path ends the scene gives
// back exactly what is still taken.
class ScriptedSceneHold {
public:
    explicit ScriptedSceneHold(std::string_view key) : hold(key) {}

    void HoldHero();
    void ReleaseHero() { hold.Release(); }
    bool IsHeroHeld() const { return hold.IsHeld(); }

    void HideHud();
    void ShowHud();
    void HideMenus();
    void ShowMenus();
    void Cover();
    void Uncover() { cover.Uncover(); }
    void DisableController();
    void EnableController();
    bool IsCovered() const { return cover.IsCovered(); }

    // Forgets the covered screen and the hidden HUD without undoing them: a later scene takes over.
    void HandOverScreen() {
        cover.HandOver();
        hudHidden = false;
    }
    // Gives back everything still taken; the screen is uncovered when this scene covered it.
    void ReleaseAll();

private:
    static HubHud* Hub();
    static HeroControl* Hero();

    HeroHold hold;
    bool hudHidden = false;
    bool menusHidden = false;
    ScreenCover cover;
    bool controllerOff = false;
};
