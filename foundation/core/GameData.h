/*
 * Keeps five central objects in slots, each tied to a public event. A setter stores the reference
 * and then raises the event, so a listener can read the new object through the matching getter.
 * The objects are held as references that can go empty, so a getter's result needs a null test.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "foundation/core/GameDataSlot.h"
#include <functional>

class PlayerController;
class Room;
class InputController;
class TimeController;
class MusicController;

// Run-time registry of the game's central objects. Components created at different times find each
// other here: an add-listener call fires at once when the thing is already registered, so start
// order does not matter. Listener tokens unsubscribe when reset or destroyed.
class GameData final : public engine::DataAsset {
public:
    // Subscribing to these events directly reports later assignments only; the immediate call for
    // an object already present comes from the add-listener methods.
    engine::Event<> PlayerAssigned;
    engine::Event<> RoomAssigned;
    engine::Event<> InputControllerAssigned;
    engine::Event<> TimeControllerAssigned;
    engine::Event<> MusicControllerAssigned;

    PlayerController* Player() const { return player.Get(); }
    Room* CurrentRoom() const { return currentRoom.Get(); }
    ::InputController* InputController() const { return inputController.Get(); }
    ::TimeController* TimeController() const { return timeController.Get(); }
    ::MusicController* MusicController() const { return musicController.Get(); }
    float RadiusdistanceVisible() const { return radiusdistanceVisible; }
    float OffsetVisible() const { return offsetVisible; }

    // Raises the event on every call, even when the value is the same or empty, so listeners must
    // cope with repeats and with a null Player().
    void SetPlayer(engine::Ref<PlayerController> value) { player.Set(value); }
    // Keep the token: dropping it ends the subscription. The listener may run before this returns,
    // so it cannot rely on the token yet. An empty function yields an empty token.
    [[nodiscard]] engine::Subscription AddPlayerListener(std::function<void()> listener) {
        return player.AddListener(std::move(listener));
    }
    // Releases whatever token it is given, without checking that it came from the player slot.
    void RemovePlayerListener(engine::Subscription& listener) { listener.Release(); }

    void SetRoom(engine::Ref<Room> value) { currentRoom.Set(value); }
    [[nodiscard]] engine::Subscription AddRoomListener(std::function<void()> listener) {
        return currentRoom.AddListener(std::move(listener));
    }
    void RemoveRoomListener(engine::Subscription& listener) { listener.Release(); }

    // The leading :: is needed because the getter of the same name hides the class inside
    // GameData.
    void SetInputController(engine::Ref<::InputController> value) { inputController.Set(value); }
    [[nodiscard]] engine::Subscription AddInputControllerListener(std::function<void()> listener) {
        return inputController.AddListener(std::move(listener));
    }
    void RemoveInputControllerListener(engine::Subscription& listener) { listener.Release(); }

    void SetTimeController(engine::Ref<::TimeController> value) { timeController.Set(value); }
    [[nodiscard]] engine::Subscription AddTimeControllerListener(std::function<void()> listener) {
        return timeController.AddListener(std::move(listener));
    }
    void RemoveTimeControllerListener(engine::Subscription& listener) { listener.Release(); }

    void SetMusicController(engine::Ref<::MusicController> value) { musicController.Set(value); }
    [[nodiscard]] engine::Subscription AddMusicControllerListener(std::function<void()> listener) {
        return musicController.AddListener(std::move(listener));
    }
    void RemoveMusiconControllerListener(engine::Subscription& listener) { listener.Release(); }

    // The reset scene's teardown: every subscriber dropped, every slot emptied.
    void resetData();

private:
    // Each slot keeps a reference to its event, so the events are declared above and exist before
    // the slots bind to them.
    GameDataSlot<PlayerController> player{PlayerAssigned};
    GameDataSlot<Room> currentRoom{RoomAssigned};
    GameDataSlot<::InputController> inputController{InputControllerAssigned};
    GameDataSlot<::TimeController> timeController{TimeControllerAssigned};
    GameDataSlot<::MusicController> musicController{MusicControllerAssigned};
    float radiusdistanceVisible = 1.5f;
    float offsetVisible = 0.8f;
};
