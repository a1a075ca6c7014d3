#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

// Crafty's hotel cinematic, started whenever the hub announces the hotel tutorial while this is
// active, and the scene changes to the general store and the hotel that its tracks call.
class CraftyCutsceneController final : public engine::Component {
public:
    static constexpr const char* StoreScene = "006_Village_General_Store";
    static constexpr const char* HotelScene = "005_Village_Hotel";
    static constexpr float CoverSeconds = 2.0f;

    engine::Ref<engine::Object> hotelCinematic;

    void StartHotelCinematic();
    void GotFinalPart();
    void GoToHotel();
    void TeleportRealZad();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine HotelSequence();

    engine::Subscription hotelAnnounced;
    engine::RoutineSlot sequence;
};
