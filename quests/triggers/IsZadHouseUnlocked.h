#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The door that closes Zad's house: standing until the house is unlocked in the save.
class IsZadHouseUnlocked final : public engine::Component {
public:
    engine::Ref<engine::Object> doorZadHouse;

protected:
    void OnStart() override;
};
