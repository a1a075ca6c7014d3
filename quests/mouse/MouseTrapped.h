#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
}
class CompletedQuestsData;
class GameData;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The mouse in its cage: it calls for help until the cage opens, then thanks Zad, who cheers, and
// walks away. Whether it is out is read from the room's record in the slot's save, so a relaunch
// does not put it back in the cage.
class MouseTrapped final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mousetrapped";
    static constexpr const char* QuestId = "mouseReleased";

    engine::Ref<engine::Object> cage;
    engine::Ref<NPCController> npc;
    engine::Ref<engine::Object> mouseCameraFocus;
    engine::Ref<engine::Object> playerCameraFocus;
    engine::Ref<engine::Object> dialogue;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    engine::Ref<engine::Object> helpDialogue;
    engine::Ref<WayPoint> mouseWaypoint;
    // The room's record: its statue flag says the mouse is out.
    engine::Ref<SavePuzzleController> saveController;

    bool IsMouseReleased() const;
    void ReleaseMouse();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine FocusMouse();
    engine::Routine HideDialogue();

    HeroHold hold{HeroKey};
    engine::RoutineSlot focus;
    engine::RoutineSlot hideDialogue;
    bool released = false;
};
