#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
class Sprite;
namespace ui {
class EventSystem;
}
} // namespace engine
class MapWindowController;
class NPCMainController;
class NavigationWaypoint;
class WayPoint;

// The owl Earl explains the world map once the villagers of a tower floor are free: Zad and Earl walk
// to their places, five lines, the map opens on the village and shows each freed villager's marker,
// then the screen fades and Earl is gone. A named record lets it run once per save.
class CinematicOwlOpenMap final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_OWL_01";
    static constexpr std::string_view WalkHoldKey = "OwlMapCutscene";
    static constexpr std::string_view SpeakHoldKey = "OwlSpeak";
    static constexpr int FreedFloorIndex = 15;
    static constexpr float LineBefore = 0.2f;

    std::string cinematicID;
    std::shared_ptr<engine::Sprite> earlHeadSprite;
    engine::Ref<NPCMainController> earlNpcController;
    engine::Ref<NavigationWaypoint> earlWaypoint;
    engine::Ref<WayPoint> zadPath;
    engine::Ref<engine::Object> focusCamera;
    engine::Ref<engine::Object> triggerObject;
    float mapRoutineDuration = 8.0f;

    void StartCinematic();
    void ZadArrived();
    void OwlArrived();
    void UpdateCinematicSeenSaveData();
    bool IsRunning() const { return sequence.IsRunning() || walkHold.IsHeld(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine EarlSetsOff();
    engine::Routine Explanation();
    // Lines ended on the first press of any key, closed, then 0.4 s.
    engine::Routine EarlSays(std::string_view key);
    // The map as the player knows it: closable, every marker and button back, the selection on.
    void GiveMapBack();

    CinematicLines lines;
    engine::RoutineSlot sequence;
    engine::RoutineSlot earlMove;
    HeroHold walkHold{WalkHoldKey};
    HeroHold speakHold{SpeakHoldKey};
    engine::Ref<MapWindowController> heldMap;
    engine::Ref<engine::ui::EventSystem> rememberedSelection;
    bool interactionTaken = false;
    bool menusTaken = false;
};
