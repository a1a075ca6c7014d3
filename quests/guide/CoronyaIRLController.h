#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "player/HeroHold.h"
#include "quests/guide/CoronyaEventsData.h"
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Object;
}
class NPCController;
class WayPoint;

// The guide in person: she walks up to Zad along a path laid out around him, says her lines through
// the hub's dialogue box and walks off again, while the hero waits.
class CoronyaIRLController final : public engine::Component {
public:
    static constexpr const char* EventKey = "CoronyaIRLEvent";
    static constexpr const char* DialogsKey = "CoronyaDialogs";
    static constexpr const char* LoopSound = "LV_00_CORONYA_LOOP";

    std::shared_ptr<CoronyaEventsData> coronyaEventsData;
    engine::Ref<NPCController> coronyaNPCController;
    engine::Ref<engine::Object> pathsParentTransform;          // both paths are laid out under it
    engine::Vector2 pathParentOutLevelPosition{0.0f, -500.0f}; // where the paths wait between visits
    engine::Ref<WayPoint> enteringPath;
    engine::Ref<WayPoint> exitPath;
    engine::Ref<engine::Object> focusCameraObject;
    float lineSeconds = 1.0f; // before the next arrow of each line
    float betweenLinesSeconds = 0.25f;
    float beforeLeavingSeconds = 1.0f;
    engine::Event<const std::string&> OnMessageEnded; // her last line is said (the event id)
    std::optional<CoronyaEventsData::Event> currentEvent;
    bool canShowDialog = false;
    std::string currentIndex;

    // Walking in, talking or walking out.
    bool IsShowing() const { return state != State::Parked; }

    void CallCoronya(const std::string& index);
    void ResetSystem();
    void OnCoronyaHasArrivedEvent();
    void OnCoronyaHasLeftEvent();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    enum class State { Parked, WalkingIn, Talking, WalkingOut };

    engine::Routine TalkSequence();
    void Walk(WayPoint& path);
    void Park();
    engine::Object* Guide() const;

    State state = State::Parked;
    HeroHold eventHold{EventKey};
    HeroHold dialogsHold{DialogsKey};
    engine::RoutineSlot talk;
    engine::Subscription arrived;
    engine::Subscription left;
    float walkingSpeed = 0.0f; // her mover's own speed, given back before each walk
    CinematicLines spoken;
};
