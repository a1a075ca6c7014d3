#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/HanzoBookHuntSaveData.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCMainController;

// Hanzo's lost books, in the room of the pedestals: counts the books back on their pedestals and
// plays Hanzo's two scenes with their rewards, the first at the third book and the closing one,
// once, when the story is complete. His ghost plays them once he is dead.
class HanzoBooksController final : public engine::Component {
public:
    static constexpr const char* FirstEventKey = "FirstBooksEventRoutine";
    static constexpr const char* QuestEndedKey = "QuestEndedRoutine";
    static constexpr const char* StoryVideo = "HanzoBookStory";
    static constexpr const char* SpeakerId = "NPC_TURTLE_01";
    static constexpr const char* EndedIdeology = "AllBooksCollected";
    static constexpr int SelfieId = 9;
    static constexpr int MaxHearts = 3;

    // Type-wide: a pedestal raises the first when its book is placed, the pedestals listen to the
    // second to light up.
    static engine::Event<> OnBookReturned;
    static engine::Event<> OnPedestalsActivation;

    int booksToCompleteQuest = 7;
    int booksToTriggerFirstEvent = 3;
    std::shared_ptr<engine::Sprite> SideStorySprite;
    engine::Ref<NPCMainController> hanzoController;
    std::shared_ptr<engine::Sprite> hanzoNormalHeadSprite;
    engine::Ref<NPCMainController> hanzoGhostController; // may be none
    std::shared_ptr<engine::Sprite> hanzoGhostHeadSprite;
    std::shared_ptr<engine::Sprite> dialog1, dialog2, dialog3, dialog4, dialog5, dialog6, dialog7, dialog8,
        dialog9, dialog10;
    engine::Ref<engine::Object> sideStoryObject; // may be none
    std::vector<HanzoBookHuntSaveData> currentBooksReturned;
    engine::Ref<NPCMainController> currentHanzo;
    std::shared_ptr<engine::Sprite> currentHanzoHeadSprite;

    void ReadBookSaveData();
    // Lights the pedestals and plays the story's video; Hanzo is free again when it stops, and at
    // once when there is no such video.
    void ActivatePedestals();
    void CanInteractWithHanzoAgain();
    void CheckQuestStatus();
    void ForceBookQuestCompletion();
    bool IsPlayingScene() const { return scene.IsRunning(); }
    bool IsHanzoHeldForVideo() const { return waitingForVideo; }

    engine::Routine FirstEventRoutine();
    engine::Routine CompleteQuestRoutine();
    engine::Routine InitializeEventRoutine();
    engine::Routine EndEventRoutine(bool disapearHanzo);
    engine::Routine GiveNormalRewardsToPlayer(int hearts, int coins);
    void UnlockSelfie(int selfieID);
    void SetUpHAnzo();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine EventOnCount();
    engine::Routine Line(std::shared_ptr<engine::Sprite> picture, const char* key, float wait);
    void EnsureFriendshipRecord();
    void StartScene(engine::Routine routine);
    void EndScene(ScriptedSceneHold& hold);

    ScriptedSceneHold firstHold{FirstEventKey};
    ScriptedSceneHold endHold{QuestEndedKey};
    engine::Subscription bookReturnedToken;
    engine::Subscription videoStopsToken;
    engine::RoutineSlot scene;
    bool waitingForVideo = false;
    bool talking = false; // Hanzo's talking pose is on
};
