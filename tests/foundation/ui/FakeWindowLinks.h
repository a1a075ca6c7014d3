/*
 * Gives window tests plain fields in place of the game's side: they set flags before acting,
 * invoke the public events as input, then read the counters and lists.
 */
#pragma once
#include "foundation/ui/WindowLinks.h"
#include <string>
#include <vector>

// Stands in for the hero, the hub and the input hub while it lives, recording what the windows ask.
class FakeWindowLinks final : public WindowLinks {
public:
    FakeWindowLinks() { Install(this); }
    // Installs null even if another fake is still alive, so keep to one at a time.
    ~FakeWindowLinks() override { Install(nullptr); }
    // A copy would skip the installing constructor, yet its destructor would still uninstall the
    // original.
    FakeWindowLinks(const FakeWindowLinks&) = delete;
    FakeWindowLinks& operator=(const FakeWindowLinks&) = delete;

    std::string map = "Player";
    std::vector<std::string> mapSwitches;
    std::vector<std::string> stops;
    std::vector<std::string> resumes;
    int hudHidden = 0;
    int hudShown = 0;
    bool titleMenu = false;
    bool inputHub = true;
    engine::Event<> gamepadActive;
    engine::Event<> closeWindow;
    engine::Event<> controllerDetected;

    void SwitchCurActionMap(std::string_view mapName) override {
        map = mapName;
        // Records repeats as well, so switching from Player to Player adds an entry.
        mapSwitches.emplace_back(mapName);
    }
    std::string CurActionMapName() override { return map; }
    void StopPlayerActions(std::string_view key) override { stops.emplace_back(key); }
    void ResumePlayerActions(std::string_view key) override { resumes.emplace_back(key); }
    engine::Event<>& OnGamepadActive() override { return gamepadActive; }
    void DeactivatePrincipalUI() override { ++hudHidden; }
    void ActivatePrincipalUI() override { ++hudShown; }
    engine::Event<>* ActionCloseWindow(GameData* gameData) override {
        // Null stands for a missing input hub or missing game data; otherwise the pointer is valid
        // as long as this object.
        return inputHub && gameData ? &closeWindow : nullptr;
    }
    engine::Event<>* ActionControllerDetected() override { return inputHub ? &controllerDetected : nullptr; }
    bool TitleMenuPresent() override { return titleMenu; }
};
