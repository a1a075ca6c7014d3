#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class Door;
class MF_Phase;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The tower room where Zad faces his father: Zad is walked in, the door shuts, the father speaks
// and the attack phases run in their queue's order, each ending by itself. After the last the
// father speaks twice, walks out through the upper door and the room is recorded. Any hit on Zad
// reloads the room; a recorded room shows the door open and no father.
class MiniFightController final : public engine::Component {
public:
    enum class CurrentPhase { Fire = 0, Mirror = 1, ShadowClone = 2, ClonesWheel = 3 };

    static constexpr const char* Speaker = "NPC_COYOTE_02";
    static constexpr const char* OpeningLine = "MiniBoss_Dialogue_05";
    static constexpr const char* DefeatLine = "MiniBoss_Dialogue_03";
    static constexpr const char* FarewellLine = "MiniBoss_Dialogue_04";
    static constexpr const char* OpeningKey = "InitialMiniBossRoutine";
    static constexpr const char* EndingKey = "EndingMiniBossRoutine";
    static constexpr const char* DeadKey = "DeadOnMiniFight";
    static constexpr const char* FireLoop = "LV_00_FIRE_PIT_LOOP_02";

    // Raised by a phase as it ends; the running fight alone listens.
    static inline engine::Event<> OnPhaseEnded;

    std::vector<CurrentPhase> PhasesQueue;
    engine::Ref<MF_Phase> firePhase;
    engine::Ref<MF_Phase> mirrorPhase;
    engine::Ref<MF_Phase> shadowClonePhase;
    engine::Ref<MF_Phase> clonesWheelPhase;
    engine::Ref<engine::Object> beginningCameraObject;
    std::shared_ptr<engine::Sprite> beginningZadDadHeadSprite;
    engine::Ref<WayPoint> zadEnterPath;
    engine::Vector3 defeatZadDadPosition;
    engine::Ref<engine::Object> endingCameraObject;
    std::shared_ptr<engine::Sprite> endingZadDadHeadSprite;
    engine::Ref<WayPoint> zadPathToExit1;
    engine::Ref<WayPoint> zadPathToExit2;
    engine::Ref<engine::Object> doorCameraObject;
    engine::Ref<engine::Object> damageCameraObject;
    engine::Ref<engine::Object> fireRowsObject;
    engine::Ref<NPCController> zadDadController;
    engine::Ref<engine::Object> zadLightObject;
    engine::Ref<engine::Object> backDoorObject;
    engine::Ref<SavePuzzleController> savePuzzle;
    engine::Vector3 initialPosZadTransform;
    engine::Ref<Door> upDoor;
    std::shared_ptr<engine::Sprite> dialogue_01;
    std::shared_ptr<engine::Sprite> dialogue_02;
    std::shared_ptr<engine::Sprite> dialogue_03;

    engine::Ref<MF_Phase> currentPhaseController;
    int currentPhaseIndex = 0;
    bool isZadOnStartPosition = false;
    bool zadDadArrivedToFirstPathToExit = false;
    bool isReseting = false;

    void StartFigh();
    void ZadArrivedToPosition() { isZadOnStartPosition = true; }
    void ZadDadArrivedToFirstPos() { zadDadArrivedToFirstPathToExit = true; }
    void ZadDadArrivedToSecondPos();
    void ResetFight();

    // The phase component of a kind; none for a value outside the four.
    MF_Phase* SelectPhase(CurrentPhase phase) const;
    bool IsSubscribed() const { return phaseEnded.IsConnected(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void StartMiniFight();
    void NextPhase();
    // Begins the queue's entry at currentPhaseIndex, skipping entries of no phase; past the end, the
    // fight ends.
    void BeginQueuedPhase();
    void EndMiniFight();
    engine::Routine Opening();
    engine::Routine Ending();
    engine::Routine Restart();
    engine::Routine SayLine(const std::shared_ptr<engine::Sprite>& head, const char* key);
    void HubPieces(bool shown);
    void HeroController(bool enabled);
    void HeroInteraction(bool enabled);
    void ShowFather(bool shown);

    engine::Subscription phaseEnded;
    engine::RoutineSlot sequence;
    HeroHold openingHold{OpeningKey};
    HeroHold endingHold{EndingKey};
    HeroHold deadHold{DeadKey};
    CinematicLines lines;
    bool hubPiecesOff = false;
    bool controllerOff = false;
    bool interactionOff = false;
};
