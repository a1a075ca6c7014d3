#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include <memory>

class GameData;

// Places Zad where the owl's (or the coyote's) scene in his house leaves him, when that scene is
// the one the story has just raised, and opens the house chest for the scene.
class ZadHouseOwlCinematic final : public engine::Component {
public:
    std::shared_ptr<GameData> gameData;
    Enums::TypeOfTowerCutscene CutsceneType = Enums::TypeOfTowerCutscene::Owl;
    engine::Vector3 finalPosition;

    void SetPlayerPos();
    void OpenChestWindow();

protected:
    void OnStart() override;
};
