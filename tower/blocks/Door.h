#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include <vector>

namespace engine {
class Object;
}
class TweenGroup;
class TweenUtilities;

// A tower door: animated with its sound, or at once and silently, either way; a locked door takes
// its initial state on creation and then answers nothing. Its state is what its objects and tweens
// show: there is no open flag, so opening twice plays everything twice.
class Door final : public engine::Component {
public:
    static constexpr const char* OpenSound = "LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC";
    static constexpr float HideDelay = 0.5f; // from the animated opening to the door objects' hiding

    engine::Event<> DoorOpened;
    engine::Event<> DoorClosed;
    engine::Event<> DoorOpenedEvent;        // the scene's listeners, right after DoorOpened
    engine::Event<> DoorClosedEvent;        // the scene's listeners, right after DoorClosed
    engine::Ref<engine::Object> doorObject; // the closed door; may be none
    std::vector<engine::Ref<engine::Object>> doorObjects;
    engine::Ref<TweenUtilities> doorAnimation;                 // closed pose to open pose; may be none
    engine::Ref<TweenGroup> doorAnimations;                    // may be none
    Enums::OnOffStates initialState = Enums::OnOffStates::Off; // On is open
    bool locked = false;

    void Open();
    void OpenImmediately();
    void Close();
    void CloseImmediately();
    void Lock(bool lock) { locked = lock; }
    void EnableDoorObjects(bool enable);
    void TweenAnimations(bool reversed);
    void TweenAnimationsImmediately(bool reversed);

protected:
    void OnCreate() override;

private:
    engine::Routine OpenDoorRoutine();
};
