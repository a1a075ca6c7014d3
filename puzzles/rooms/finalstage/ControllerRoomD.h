#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string>
#include <string_view>

namespace engine {
class Object;
class Transform;
} // namespace engine
class CatEyesController;
class Door;
class SavePuzzleController;

// The final stage's clone room: Zad and his clone must light both eye targets at once, and a short
// camera sequence then opens the door. The door's opening is kept in the room's record as its
// item flag, so a later visit finds the door open at once. A failure sends Zad back to the start.
class ControllerRoomD final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "controllerroomd";
    static constexpr float CameraLead = 1.0f;
    static constexpr float DoorView = 2.0f;

    engine::Ref<engine::Object> zadClone;
    engine::Transform* posToResetPlayer = nullptr;
    std::string smokeTemplate;
    engine::Ref<engine::Object> floorRed;
    engine::Ref<engine::Object> floorGreen;
    engine::Ref<CatEyesController> rightEye;
    engine::Ref<CatEyesController> leftEye;
    engine::Ref<Door> door;
    engine::Ref<engine::Object> vCamDoor;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> player; // the hero's object

    void CheckIfCanOpenDoor();
    void OpenDoor();
    void CloseDoor();
    void ChangeToFloorGreen();
    void ChangeToFloorRed();
    void ResetPlayer();
    void ResetClone();
    void FinishPuzzle();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine DoorSequence();
    void Puff(const engine::Object& at) const;

    HeroHold hold{HeroKey};
};
