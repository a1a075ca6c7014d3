#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
class Sprite;
} // namespace engine
class ActiveQuestIndicador;
class BehavioursHandler;
class DialogController;
class E_MoveNpc_PathBack;
class FriendshipController;
class GameData;
class ItemData;
class Movement;
class NpcQuestController;
class Quest;
class QuestSaveData;
class ShopData;

// An older villager: its set-up and the puppet operations by which cutscenes, tutorials, rooms and
// story scripts drive it (talking pose, thanks, activities, timed emotions, bubble pictures), and
// the two moves its talks use.
class NPCController final : public engine::Component {
public:
    static constexpr const char* Talking = "talking";
    static constexpr const char* Walking = "walking";
    static constexpr const char* Thanks = "thanks";
    static constexpr float WalkToHeroSeconds = 1.0f;

    std::string npcName;
    std::string thanksTrigger = Thanks; // a villager drawn with another state machine may name it otherwise
    engine::Ref<engine::Animator> animator; // the first one below this object when unset
    engine::Ref<Movement> movement;
    engine::Ref<DialogController> dialogNPC;
    engine::Ref<engine::Object> tinkingObject;
    std::shared_ptr<GameData> _gameData;
    bool MoveToPlayerOnInteraction = true;
    bool isItShop = false;
    bool isItEzraTicketShop = false;
    bool isItBuyer = false;
    bool isItBank = false;
    std::vector<std::shared_ptr<ShopData>> shop; // only their ShopIndex is read here
    engine::Ref<engine::Object> shopInteractionSource;
    engine::Ref<FriendshipController> frindshipController;
    bool isItCraftSpace = false;
    bool HaveBeforeDialogs = false;
    bool RandomDialog = false;
    engine::Ref<engine::Object> cameraQuests; // the pan camera of quest rewards; may be none
    std::string IDVideoToPlay;
    std::shared_ptr<ItemData> itemToGive; // given after the star-fragment video
    bool ShowingQuestInfo = false;
    engine::Ref<ActiveQuestIndicador> EmotionsBubble;
    int currentQuestIndex = -1;
    engine::Ref<BehavioursHandler> _behavioursHandler;
    engine::Ref<E_MoveNpc_PathBack> movementPath;
    engine::Vector3 originalPos;
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    engine::Event<> actionWhenInteraction;
    bool canInteractAgain = true;
    bool wasNPCMovingWhenInteracting = false;
    std::shared_ptr<engine::Sprite> head;
    std::shared_ptr<NpcQuestController> questList; // none: the villager has no quests
    std::shared_ptr<Quest> activeQuest; // the request it asks now, set by the scene's QuestController

    const std::string& NPCName() const { return npcName; }
    engine::Animator* GetAnimator() const;
    // The quest it offers now, or none.
    std::shared_ptr<QuestSaveData> CurrentQuest() const;

    void StartTalking();
    void StopTalking();
    void StartWalking();
    void StopWalking();
    void GiveThanks();
    // The day's activities; always-night mode leaves them out, the stops always clear them.
    void StartActivity1();
    void StartActivity2();
    void StartActivity3();
    void StartActivity4();
    void StartActivity5();
    void StartSpecialActivity();
    void StopActivity1();
    void StopActivity2();
    void StopActivity3();
    void StopActivity4();
    void StopActivity5();
    void StopSpecialActivity();
    // Timed emotions: one at a time per villager, the last call wins.
    void HappyAnimation(float seconds);
    void SadAnimation(float seconds);
    void ScaredAnimation(float seconds);
    void ThinkingAnimation(float seconds);
    void WorriedAnimation(float seconds);
    void DeterminedAnimation(float seconds);
    void StartScare();
    void StopScare();
    void ResetAnimatorValues();
    void ForceIdle() { ResetAnimatorValues(); }
    // The bubble shows the emotion for 2 s, with the current quest's money as its amount.
    void ShowEmotion(Enums::NpcEmotions emotion);
    // Whether its shop list holds the ticket counter's shop.
    bool SellsTickets() const;
    void ShowDialog(std::shared_ptr<engine::Sprite> picture);
    void HideDialog();
    void CalculateBehaviourToDo();
    void MoveToPositionPlayer(engine::Vector3 destination);
    void RotateTowardsPlayer();

    // The hub's give-item event, heard by this villager alone: its handlers go when it goes, and
    // nobody else's with them.
    void ListenToGiveItem(std::function<void()> handler);

    // The talk, run by the NPCTalk on this object (none: the villager does not talk): the entry its
    // interaction source and the give-item window call, and the end of a talk.
    void CheckInteraction();
    void ZadMoved();
    // The always-night story: with the three star fragments (and room in the bag) the hand-over and
    // its video, else the request for them, spoken with the given portrait. Scene events call it.
    void CheckStarFragments(std::shared_ptr<engine::Sprite> portrait);
    void GiveItemToPlayer();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetBool(const char* name, bool value);
    void SetDaytimeBool(const char* name);
    void TimedEmotion(const char* name, float seconds);
    engine::Routine Emotion(std::string name, float seconds);
    engine::Routine WalkTo(engine::Vector3 destination);
    void FaceHero();

    engine::RoutineSlot animationRoutine;
    std::string runningEmotion;
    engine::RoutineSlot walkToHero;
    engine::Subscription giveItemListener;
};
