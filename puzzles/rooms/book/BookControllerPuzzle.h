#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "player/HeroHold.h"
#include <optional>

namespace engine {
class Object;
}
class Door;
class Waiter;

// The book room: reading the book solves it, and the door opens for good. The room keeps its own
// record, the first one of its index in the save.
class BookControllerPuzzle final : public engine::Component {
public:
    int RoomIndex = 0;
    engine::Ref<engine::Object> doorEnterObjerct;
    engine::Ref<Door> doorEnter;
    engine::Ref<Waiter> waiterCutscene;
    engine::Ref<engine::Object> Camdoor;
    engine::Ref<engine::Object> interactionBook;
    engine::Ref<engine::Object> bookColliderObject;
    TowerQuestSaveData currentQuest; // as last read or written

    static constexpr const char* Label = "BookQuest";
    static constexpr const char* HeroKey = "bookcontrollerpuzzle";

    void CompleteRead();
    void AlreadyOpen();

protected:
    void OnStart() override;

private:
    TowerQuestSaveData* Record();
    engine::Routine HoldWhileTheDoorOpens();

    std::optional<std::size_t> recordAt; // the list may grow, so its place rather than a pointer
    HeroHold hold{HeroKey};
    engine::RoutineSlot holding;
};
