#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class CatEyesController;
class Door;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The final puzzle room's one scripted scene, played once per save: Zad walks to the stairs, his
// father speaks and leaves by the door, the door shuts and the video "EzraCinematic" plays.
class CinematicFinalPuzzlesRoom final : public engine::Component {
public:
    static constexpr const char* OpeningKey = "cinematicMiniDungeon";
    static constexpr const char* ClosingKey = "cinematicpuzzleroom";
    static constexpr const char* VideoId = "EzraCinematic";
    static constexpr const char* DoorSound = "LV_00_TOWER_WOOD_DOOR_CLOSE";
    static constexpr float WalkSpeed = 2.0f;

    engine::Ref<engine::Object> PuzzleNameObject;
    engine::Ref<SavePuzzleController> saveControllerCinematic;
    engine::Ref<NPCController> zadDad;
    engine::Ref<engine::Object> stairsCamera;
    engine::Ref<engine::Object> doorCamera;
    engine::Ref<Door> door;
    engine::Ref<engine::Object> zadPosToStartWalkingToStairs;
    engine::Ref<WayPoint> zadPathToStairs;
    engine::Ref<WayPoint> zadDadPathToExit;
    std::vector<engine::Ref<CatEyesController>> eyes;
    std::shared_ptr<engine::Sprite> dialogHeadSprite;
    std::string dialogName;
    std::string dialogKey;
    std::shared_ptr<engine::Sprite> image1;

    void ZadArrived();
    bool Playing() const { return running.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    bool Played() const;
    engine::Routine Opening();
    engine::Routine Closing();
    void HeroInteraction(bool on);

    engine::RoutineSlot running;
    engine::Subscription arrivedToken;
    HeroHold opening{OpeningKey};
    HeroHold closing{ClosingKey};
    bool heroOff = false;
    bool menusHidden = false; // until the video gives them back
};
