#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"

namespace engine {
class Object;
}

// The glass room: a glass on a statue to collect. Once its reading is done, the glass, its
// container and its pick-ups are gone from the next visit on.
class GlassRoomController final : public engine::Component {
public:
    int RoomIndex = 0;
    TowerQuestSaveData tSaveData;
    bool GlassCollected = false;
    engine::Ref<engine::Object> ItemContainer;
    engine::Ref<engine::Object> ItemScource;
    engine::Ref<engine::Object> StatueGlass;
    engine::Ref<engine::Object> ItemScourceGlass;

    static constexpr const char* Label = "GlassQuest";

    void CompleteRead();

protected:
    void OnStart() override;

private:
    engine::Routine HideTaken();
    engine::RoutineSlot hiding;
};
