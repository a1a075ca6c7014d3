#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/HoldableHero.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameData;

// The window code's one road to the hero, the hub and the input hub, so it needs none of their
// headers. The game's own links are the hub's (HubWindowLinks); tests install their own. What a
// link cannot reach does nothing.
class WindowLinks {
public:
    WindowLinks() = default;
    virtual ~WindowLinks() = default;
    WindowLinks(const WindowLinks&) = delete;
    WindowLinks& operator=(const WindowLinks&) = delete;

    // The links in use: the installed ones, else the game's own.
    static WindowLinks& Current();
    // Null puts the game's own links back. The caller keeps `links` alive while installed.
    static void Install(WindowLinks* links) { installed = links; }

    // PlayerController.SwitchCurActionMap and the name of the current map.
    virtual void SwitchCurActionMap(std::string_view /*mapName*/) {}
    virtual std::string CurActionMapName() { return {}; }
    // PlayerController.StopPlayerActions / ResumePlayerActions, for links with no hero of their own.
    virtual void StopPlayerActions(std::string_view /*key*/) {}
    virtual void ResumePlayerActions(std::string_view /*key*/) {}
    // The hero a window's hold takes; links without one hold through the two calls above.
    virtual HoldableHero* Hero() { return &standIn; }
    // PlayerController.OnGamepadActive.
    virtual engine::Event<>& OnGamepadActive() { return gamepadActive; }
    // GameController.DeactivatePrincipalUI / ActivatePrincipalUI: HUD and clock.
    virtual void DeactivatePrincipalUI() {}
    virtual void ActivatePrincipalUI() {}
    // InputController.ActionCloseWindow of the registry's input hub; null when there is none.
    virtual engine::Event<>* ActionCloseWindow(GameData* /*gameData*/) { return nullptr; }
    // The hub's registry, whose input hub closes the windows; null when there is none.
    virtual GameData* HubGameData() { return nullptr; }
    // The hub's close-window input, through ActionCloseWindow; an empty subscription when there is none.
    engine::Subscription SubscribeCloseWindow(std::function<void()> handler) {
        engine::Event<>* close = ActionCloseWindow(HubGameData());
        return close ? close->Subscribe(std::move(handler)) : engine::Subscription{};
    }
    // InputController.ActionControllerDetected of the hub's input hub; null when there is none.
    virtual engine::Event<>* ActionControllerDetected() { return nullptr; }
    // The title menu's CinematicController is in the scene.
    virtual bool TitleMenuPresent() { return false; }

private:
    // Passes every hold and release on to the links' own calls and remembers the keys still held.
    class StandIn final : public engine::Trackable, public HoldableHero {
    public:
        explicit StandIn(WindowLinks& links) : links(links) {}
        void StopPlayerActions(std::string_view key) override;
        void ResumePlayerActions(std::string_view key) override;
        bool IsHeld(std::string_view key) const override;

    private:
        WindowLinks& links;
        std::vector<std::string> held;
    };

    static inline WindowLinks* installed = nullptr;
    StandIn standIn{*this};
    // Stand-in while there is no hero to own it.
    engine::Event<> gamepadActive;
};
