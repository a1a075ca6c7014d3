#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include <memory>

class CompletedQuestsData;
class GameData;
class GateConnector;

// The reset scene's controller: tears down everything that outlives scenes, so that every road to
// the title starts from a blank game, then moves on to the loading splash.
class IniScene final : public engine::Component {
public:
    static constexpr const char* SplashScene = "000_SplashControls";

    float changeSceneTime = 2.0f; // game seconds before the splash is loaded
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<GateConnector> gateConnector;
    // Completions are never saved, so without this one slot would see another's.
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    float curChangeSceneTime = 0.0f; // not used
    bool changeScene = false;        // true during the wait

    // Replaces every loaded scene with the splash, in the background.
    void goToMenuScene();

protected:
    void OnStart() override;

private:
    engine::Routine ResetSequence();
    void TearDown();
};
