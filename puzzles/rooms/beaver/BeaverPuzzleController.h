/*
 * Declares the component between the mill room's scene objects and its rules. Public calls report
 * what the levers, water and block did, the BeaverTurbines member decides what follows, and
 * private routines play it out after the delays below. Solved state is kept by the save
 * controller, while the turbine state lives only as long as the component.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/beaver/BeaverTurbines.h"
#include <string_view>

namespace engine {
class Animator;
class Object;
} // namespace engine
class CageItemPuzzles;
class Door;
class SavePuzzleController;
class Toggle;

// The beaver's water-mill room: water and the block drive the two lower turbines, which hold the
// first door open; the lever banks drive the two upper ones, and both upper turbines turning solve
// the room. Its trigger area is the water Zad wades through, shown by the splashes he carries.
class BeaverPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "beaverpuzzle";
    // Both names go to turbines and statues alike, so every animator below needs triggers spelled
    // exactly like these.
    static constexpr const char* StartTurbineTrigger = "StartTurbine";
    static constexpr const char* StopTurbineTrigger = "StopTurbine";
    static constexpr const char* FanfareSound = "LV_Fanfarria_8";
    // Longer than WaterStopDelay, which keeps quick changes in order: water off at 0 s and on
    // again at 0.2 s stops at 1.0 s and starts at 1.7 s, so it ends up running.
    static constexpr float StartDelay = 1.5f;
    static constexpr float WaterStopDelay = 1.0f;
    static constexpr float DoorPause = 1.0f;
    static constexpr float DoorCameraSeconds = 2.0f;
    static constexpr float RewardPause = 0.5f;
    static constexpr float RewardCameraPause = 2.0f;
    static constexpr float LeverPause = 0.5f;

    engine::Ref<engine::Animator> LeftTurbine;
    engine::Ref<engine::Animator> LeftTurbineStarue;
    engine::Ref<engine::Animator> RigthTurbine;
    engine::Ref<engine::Animator> RigthTurbineStarue;
    engine::Ref<engine::Animator> LeftTurbineUp;
    engine::Ref<engine::Animator> LeftTurbineStarueUp;
    engine::Ref<engine::Animator> RightTurbineUp;
    engine::Ref<engine::Animator> RightTurbineStarueUp;
    engine::Ref<Door> doorFirstRoom;
    engine::Ref<engine::Object> rightSplash;
    engine::Ref<engine::Object> leftSplash;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    engine::Ref<engine::Object> cameraHighlight;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    // The numbers give the order in the bank check: on the right 3 and 4 must be on and the rest
    // off, on the left all three on.
    engine::Ref<Toggle> toggleRight1, toggleRight2, toggleRight3, toggleRight4, toggleRight5;
    engine::Ref<Toggle> toggleLeft1, toggleLeft2, toggleLeft3;

    void TurnLeftTurbineOn();
    void TurnLeftTurbineOff();
    void TurnRigthTurbineOn();
    void TurnRigthTurbineOff();
    // Reads the levers as they stand at the call, so it has to run after a lever has changed
    // state.
    void CheckRightUpTurbine();
    void CheckLeftUpTurbine();
    void TurnRightUpTurbineOn();
    void TurnLeftUpTurbineOn();
    // Stops the turbine whatever the levers show, and withdraws the bank's request until a later
    // check finds it right.
    void TurnRightUpTurbineOff();
    void TurnLeftUpTurbineOff();
    void CheckToggleState(Toggle* toggle);
    void StopLever(engine::Object* lever);

    const BeaverTurbines& Turbines() const { return turbines; }
    // True from the fanfare through both pauses, until the reward has been shown.
    bool Rewarding() const { return rewardRoutine.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    using Side = BeaverTurbines::Side;
    engine::Routine StartLower(Side side);
    engine::Routine StopWater();
    engine::Routine DoorSequence();
    engine::Routine StartUpper(Side side);
    engine::Routine RewardSequence();
    engine::Routine LeverBack(engine::Ref<engine::Object> lever);
    void AfterStart();
    void AfterStop();
    void StopUpper(Side side);
    void ShowSplashes(bool shown);

    BeaverTurbines turbines;
    // Taken by DoorSequence and given back at its end, or by OnDeactivate if the room goes first.
    HeroHold hold{HeroKey};
    engine::RoutineSlot doorRoutine;
    engine::RoutineSlot rewardRoutine;
};
