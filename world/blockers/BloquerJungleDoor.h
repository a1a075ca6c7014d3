#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class Door;

// A one-way door opened by its lever; once unlocked it stays open on every later load.
class BloquerJungleDoor final : public engine::Component {
public:
    bool isItCavesOneWayDoor = false; // the caves door; else the jungle door
    engine::Ref<engine::Object> interactionSourceLever;
    engine::Ref<Door> doorToUnlock;

    void UnlockDoor();

protected:
    void OnStart() override;

private:
    int& UnlockedFlag() const;
};
