#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include "quests/older/DialogueNPCs.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class QuestSaveData;

// What an older villager does when the hero talks to it: a quick scared or chapter-5 line, the
// request and the reward of its current quest, the lines before its counter, or a greeting. Every
// talk hides the menus and stops the clock, ducks the music, holds the hero under its own keys and
// gives all of it back on every way out (the end of the talk, the villager switched off).
class NPCTalk final : public engine::Component {
public:
    static constexpr std::string_view EmotionKey = "npccontrol_emotion";
    static constexpr std::string_view InteractionKey = "npccontrol_interaction";
    static constexpr std::string_view BeforeSystemKey = "beforeSystemDialog";
    static constexpr std::string_view DialogueKey = "npccontrol_dialogue";
    static constexpr std::string_view RewardKey = "npccontrol_giverewardnpc";
    static constexpr std::string_view StarFragmentsKey = "npccontrol_starfragments";
    static constexpr std::string_view GoldenGlassKey = "npccontrol_givegoldenglass";
    static constexpr const char* StarSpeaker = "NPC_WOLF_01";
    static constexpr float CoolDownSeconds = 1.5f;
    static constexpr float DuckDecibels = 10.0f;
    static constexpr float MusicFadeSeconds = 1.0f;
    static constexpr int SongInstrumentId = 48;

    // A line before a counter's window.
    struct DialogsBeforeSystem {
        std::shared_ptr<engine::Sprite> headSprite;
        std::string dialogKey;
    };

    engine::Ref<NPCController> npc;           // the villager on this object when unset
    engine::Ref<engine::Object> bubbleObject; // holds the head bubble, hidden while lines play; may be none
    std::vector<DialogsBeforeSystem> dialogsBeforeSystem;
    bool openedUIGiveItems = false;
    bool canShowSideStory = false;
    std::shared_ptr<QuestSaveData> currentCoronyaQuest;
    std::shared_ptr<QuestSaveData> tempQuestOnlyForAfterEvents;
    std::shared_ptr<engine::Sprite> spriteSideStory; // the last reward's side story
    static constexpr const char* HanzoHouseScene = "008_Village_HanzoHouse";
    // Just inside the door of the pack's house, where the tutorial's walks start.
    static constexpr engine::Vector2 HanzoHouseArrival{0.0f, -2.8f};
    static constexpr float PanCameraSeconds = 4.0f;

    // The entry: the interaction source, the give-item window's confirm and cutscenes call it.
    void CheckInteraction();
    // Ends a talk: the camera off, the villager back, the menus, HUD and clock back.
    void ZadMoved();
    void NpcQuestCheck();
    void ShowQuestInfo(bool showRotated);
    void OnlyQuickInteraction() { StartQuick(Enums::NpcEmotions::Happy); }
    void CheckStarFragments(std::shared_ptr<engine::Sprite> portrait);
    // The gift after the star-fragment video: the item, then the chapter-5 badge.
    void GiveItemToPlayer();
    bool IsTalking() const;
    // An animation outside the set is logged and read as Idle, once, when the villager starts.
    static void ValidateLineAnimations(QuestSaveData& quest);

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    NPCController* Villager();
    void StartQuick(Enums::NpcEmotions emotion);
    engine::Routine QuickInteraction(Enums::NpcEmotions emotion);
    engine::Routine InteractionOnlyDialog(Enums::NpcEmotions emotion);
    engine::Routine CounterLines(bool opensBank);
    engine::Routine EnterDialogMode();
    engine::Routine GiveRewardNpc();
    engine::Routine ItemsMetPath(std::shared_ptr<QuestSaveData> quest);
    engine::Routine NotMetPath(std::shared_ptr<QuestSaveData> quest);
    engine::Routine ReturnRoutine(float delay);
    engine::Routine CoolDown();
    engine::Routine StarFragmentsRequest(std::shared_ptr<engine::Sprite> portrait);
    engine::Routine StarHandOver();
    engine::Routine GiftAfterVideo();
    engine::Routine WatchHeroMoving();
    engine::Routine SpeakLine(std::shared_ptr<engine::Sprite> portrait, std::string speaker, std::string key,
                              float beforeArrow);
    // A quest line: its sound, its picture in the bubble, its speaker and portrait, its animation.
    engine::Routine SpeakQuestLine(DialogueNPCs line, float beforeArrow);
    void TalkSetUp(HeroHold& hold);
    void ResumeInteractions();
    void RestartCoolDown();
    void DuckMusic();
    void RestoreMusic();
    void ShowMenusAndHud();
    void MarkQuestDone(QuestSaveData& quest);
    void PlayLineAnimation(int animation);
    void StopListening();
    void QuestCamera(bool on);
    void RunAfterEvents();
    void ShowBubbleObject(bool shown);

    engine::RoutineSlot quickRoutine;
    engine::RoutineSlot talkRoutine;   // the greeting, the counter's lines and the request
    engine::RoutineSlot rewardRoutine; // on its own: the request of a None quest starts it
    engine::RoutineSlot returnRoutine;
    engine::RoutineSlot coolDownRoutine;
    engine::RoutineSlot checkInputRoutine;
    engine::RoutineSlot startFragments;
    engine::RoutineSlot starRoutine;
    HeroHold starFragmentsHold{StarFragmentsKey};
    HeroHold goldenGlassHold{GoldenGlassKey};
    engine::Subscription videoStoppedNight; // the video's end: always-night mode off
    engine::Subscription videoStoppedGift;  // and the gift
    HeroHold emotionHold{EmotionKey};
    HeroHold interactionHold{InteractionKey};
    HeroHold beforeSystemHold{BeforeSystemKey};
    HeroHold dialogueHold{DialogueKey};
    HeroHold rewardHold{RewardKey};
    engine::Subscription windowClosed; // the give-item window's close: ZadMoved
    engine::Subscription heroMoving;   // the hero's movement event: ZadMoved
    engine::Subscription giveItem;     // the hub's give-item event: CheckInteraction
    bool hudHidden = false;            // the menus, HUD and clock are ours to give back
    bool musicDucked = false;
    bool cameraOn = false;
};
