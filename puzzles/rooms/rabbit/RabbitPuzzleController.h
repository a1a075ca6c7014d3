/*
 * Declares the room object that the floor switches and levers call. A caller names a bulb by its
 * animator, the room maps that to a flag in `bulbs`, and the door, the save record and the rewards
 * follow from the flags. The animators only show the state and are never read back for it.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/rabbit/RabbitBulbs.h"
#include <string_view>

namespace engine {
class Animator;
class Object;
class VirtualCamera;
} // namespace engine
class CageItemPuzzles;
class Door;
class SavePuzzleController;
class Toggle;

// The rabbit room: two chambers of two floor switches and two turbine bulbs each. The door between
// them is open while both first-chamber bulbs burn; both second-chamber bulbs solve the room.
class RabbitPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "rabbitpuzzle";
    static constexpr const char* StartTurbineTrigger = "StartTurbine";
    static constexpr const char* StopTurbineTrigger = "StopTurbine";
    static constexpr float HighlightSeconds = 2.0f;
    // How long a lever's bulb turns before the bulb stops and the lever flips back.
    static constexpr float LeverBulbSeconds = 1.0f;

    engine::Ref<Door> door;
    // The four animators also identify their bulbs by address, so each needs its own; one assigned
    // twice would count only as the first match.
    engine::Ref<engine::Animator> leftBulb;
    engine::Ref<engine::Animator> rightBulb;
    engine::Ref<engine::Animator> leftBulbSecondRoom;
    engine::Ref<engine::Animator> rightBulbSecondRoom;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::VirtualCamera> virtualCam;
    engine::Ref<CageItemPuzzles> cagePuzzle;

    // Always highlights the door, and tests for completion afterwards; the overload below does
    // neither unasked.
    void ActivateBulb(engine::Animator* bulb);
    void ActivateBulb(engine::Animator* bulb, bool withHighlight);
    void DeactivateBulb(engine::Animator* bulb);
    void CheckPuzzleCompleted();
    void ActivateRightFirstBulbFixedTime(Toggle* toggle);
    void ActivateLeftFirstBulbFixedTime(Toggle* toggle);
    // Acts only when the bulbs call for a change, so repeated calls are harmless.
    void OpenDoor();

    const RabbitBulbs& Bulbs() const { return bulbs; }
    bool Highlighting() const { return routineHighlight.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    RabbitBulbs::Bulb Which(const engine::Animator* bulb) const;
    void Light(engine::Animator* bulb, bool withHighlight);
    engine::Routine HighlightBulb(engine::Vector3 at);
    engine::Routine BulbRoutine(engine::Ref<engine::Animator> bulb, engine::Ref<Toggle> toggle);

    RabbitBulbs bulbs;
    HeroHold hold{HeroKey};
    engine::RoutineSlot routineHighlight;
    engine::RoutineSlot bulbRoutine;
};
