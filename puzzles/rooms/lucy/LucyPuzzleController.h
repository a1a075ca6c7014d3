#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/lucy/LucyPhases.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
namespace ui {
class Image;
}
} // namespace engine
class DarkZad;
class HeroBody;
class PushSkill;
class SavePuzzleController;
class TriggerEventCollisionStay;

// The Lucy room: Zad and his dark double cross its phases together. Two floor switches held at once
// clear the first phase, one the second; each change runs under the fog. The finish lays the room out
// anew with its reward in the open, and the room's exit sends Zad to the jungle with its star.
class LucyPuzzleController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "lucypuzzlecontroller";
    static constexpr const char* ChangeKey = "ChangeScene";
    static constexpr float FogSeconds = 1.2f;
    static constexpr float PhaseOffset = 12.0f;
    static constexpr float PhaseStepSeconds = 0.2f;
    static constexpr float EyesSeconds = 0.5f;
    static constexpr float HighlightSeconds = 3.0f;
    static constexpr const char* ArrivalScene = "000_Jungle";

    engine::Ref<engine::Object> player; // the hero's object
    engine::Ref<DarkZad> darkZad;
    std::vector<engine::Ref<engine::Object>> phasesPuzzles;
    std::vector<engine::Ref<engine::Object>> floorTilesPhases;
    std::vector<engine::Ref<engine::ui::Image>> imageFog;
    engine::Vector3 playerStartPos;
    engine::Vector3 darkZadStartPos;
    LucyPhases phases; // the phase shown (scene data) and whether a change is under way
    std::string smokeEffect;
    engine::Ref<engine::Object> raycastZad;
    engine::Ref<TriggerEventCollisionStay> switch1FirstPhase;
    engine::Ref<TriggerEventCollisionStay> switch2FirstPhase;
    engine::Ref<TriggerEventCollisionStay> switch1SecondPhase;
    engine::Ref<engine::Object> tilesFloorEyesOpened;
    engine::Ref<engine::Object> tilesFloorEyesClosed;
    engine::Ref<engine::Object> collidersEyesOpened;
    engine::Ref<engine::Object> collidersEyesClosed;
    engine::Ref<engine::Object> gridWallsNormal;
    engine::Ref<engine::Object> gridWallsFinal;
    engine::Ref<engine::Object> decorations;
    engine::Ref<engine::Object> highlightCamera;
    engine::Ref<engine::Object> oneRoomCamera;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    // Where the exit sets Zad down in the jungle; a jungle laid out elsewhere says where it can.
    float arrivalX = 91.2f;
    float arrivalY = -35.3f;

    void ResetPlayerPos();
    void TurnOnEyesOpened();
    void TurnOnEyesClosed();
    void CheckFirstPhaseCompleted();
    void CheckSecondPhaseCompleted();
    void FinishPuzzle();
    void EndPuzzleAndTeleport();

    int CurrentIndex() const { return phases.currentIndexPuzzle; }
    bool IsChangingPhase() const { return phases.isChangingPhase; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine PhaseChange();
    engine::Routine Finish();
    engine::Routine EndAndTeleport();
    engine::Routine Eyes(bool opened);
    engine::Routine Fade(engine::Ref<engine::ui::Image> image, float target);
    void FadeAll(float target);
    void ShowPhase(int index, bool shown) const;
    void PlacePair() const;
    void LetGo(PushSkill* skill) const;
    void FreezeHero();
    void FreeHero();
    HeroBody* Hero();

    // An annex keeps a record of its own but belongs to the floor it was entered from, which stays the
    // current floor however the record is read.
    bool ItemTaken();
    int floorOnEntry = -1;
    engine::RoutineSlot nextPuzzleRoutine;
    engine::RoutineSlot eyesRoutine;
    engine::RoutineSlot endRoutine;
    std::vector<std::unique_ptr<engine::RoutineSlot>> fadeRoutine;
    HeroHold roomHold{HeroKey};
    HeroHold changeHold{ChangeKey};
    bool movementTaken = false; // Zad's movement is off by our doing
    bool moverTaken = false;    // Zad's mover component is off by our doing
};
