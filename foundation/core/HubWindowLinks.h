#pragma once
#include "foundation/ui/WindowLinks.h"

// The game's own window links: the hero's single instance (else the scene's first player input)
// for the maps and holds, the hub for the HUD and the input hubs of the hub and its registry.
class HubWindowLinks final : public WindowLinks {
public:
    void SwitchCurActionMap(std::string_view mapName) override;
    std::string CurActionMapName() override;
    HoldableHero* Hero() override;
    engine::Event<>& OnGamepadActive() override;
    void DeactivatePrincipalUI() override;
    void ActivatePrincipalUI() override;
    engine::Event<>* ActionCloseWindow(GameData* gameData) override;
    GameData* HubGameData() override;
    engine::Event<>* ActionControllerDetected() override;
};
