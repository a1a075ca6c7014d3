#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/pig/PigChaliceCount.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class CageItemPuzzles;
class Chalice;
class CompletedQuestsData;
class GameData;
class NPCController;
class SavePuzzleController;
class WayPoint;

// The pig's room: light enough of the fire bowls and the room is solved, the big bowl flares up and
// the caged reward comes down; then the pig is let out, thanks Zad, talks and walks away. The pig's
// release is kept in the slot's save.
class PigTrapped final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "pigtrapped";
    static constexpr const char* QuestId = "pigReleased";
    static constexpr const char* ReleasePigMessage = "ReleasePig";

    engine::Event<> PigReleased;
    std::vector<engine::Ref<Chalice>> chalices;
    engine::Ref<Chalice> mainChalice;
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    engine::Ref<NPCController> npcTrapped;
    engine::Ref<engine::Object> cameraShaking;
    engine::Ref<engine::Object> cameraFire;
    engine::Ref<engine::Object> pigFocusCamera;
    engine::Ref<engine::Object> dialogueFocusCamera;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> thanksDialogue;
    engine::Ref<engine::Object> combinationDialogue;
    engine::Ref<WayPoint> talkWayPoint;
    engine::Ref<WayPoint> wayPointExit;
    std::vector<engine::Ref<engine::Object>> objectsToEnableOnReleasePig;
    engine::Ref<engine::Object> KeyItem;
    engine::Ref<engine::Object> Coin;
    engine::Ref<SavePuzzleController> saveController;
    engine::Ref<CageItemPuzzles> cagePuzzle;
    bool alreadyDone = false;

    const PigChaliceCount& Count() const { return count; }
    // Whether the slot's save says the pig was let out.
    static bool IsPigReleased();
    void ReleasePig();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    void ChaliceOn();
    void ChaliceOff();
    void VerifyAllChalicesTurnedOn();
    void RecordRelease() const;
    engine::Routine ReleaseItem();
    engine::Routine ReleasePigSequence();

    PigChaliceCount count;
    std::vector<engine::Subscription> chaliceEvents;
    HeroHold hold{HeroKey};
    engine::RoutineSlot releaseItem;
    engine::RoutineSlot releasePig;
};
