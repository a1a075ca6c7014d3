/*
 * Runs a villager's talk with the hero as a chain of routines. CheckInteraction is the entry: it
 * hides the HUD and chooses a short greeting, counter lines, a quest's opening lines or its
 * settling. A quest comes through it twice, first for EnterDialogMode and then for GiveRewardNpc,
 * and the villager's ShowingQuestInfo tells the two apart. ZadMoved breaks a talk off, and
 * ReturnRoutine sends the villager back to its day. Holds, subscriptions and flags for HUD,
 * camera, music and window record what a talk took, so that OnDeactivate can return it. The
 * star-fragment story runs beside this on its own routines.
 */
#include "npc/talk/NPCTalk.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/SettingsManager.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowSession.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/shop/BankController.h"
#include "npc/events/E_MoveNpc_PathBack.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "quests/story/NPCActionsAfterReward.h"
#include "screens/pause/PauseWindowController.h"
#include "screens/reward/PlayerRewardController.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "world/hours/TimeController.h"
#include <cmath>
#include <utility>

namespace {

constexpr const char* MusicParameter = "MusicVolume";
constexpr const char* RequestSound = "LV_00_NPC_QUEST_REQUEST";
constexpr const char* CompletedSound = "LV_00_NPC_QUEST_COMPLETED_01";
// QuickInteraction draws from these with Range(0, 5) and from the chapter 5 keys with Range(0, 4).
// The bounds are written out there, so adding or removing a key here means changing them too.
constexpr const char* ScaredKeys[] = {"ScaredNPC_Dialogue_1", "ScaredNPC_Dialogue_2", "ScaredNPC_Dialogue_3",
                                      "ScaredNPC_Dialogue_4", "ScaredNPC_Dialogue_5"};
constexpr const char* Chapter5Keys[] = {"CH5NPC_Dialogue_1", "CH5NPC_Dialogue_2", "CH5NPC_Dialogue_3",
                                        "CH5NPC_Dialogue_4"};
constexpr float SideOfHero = 1.2f;

HeroBody* Hero() {
    return HeroBody::Current();
}

NPCInteractionWindow* GiveItemWindow() {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetNpcInteractionWindow() : nullptr;
}

InventoryWindowController* BagWindow() {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetInventoryWindow() : nullptr;
}

InputController* Input() {
    HubWorld* hub = HubWorld::Current();
    if (!hub || !hub->SharedGameData()) return nullptr;
    return hub->SharedGameData()->InputController();
}

// The mixer of the pause window comes first and the one of SettingsManager is the fallback. With
// neither the result is null, and the music volume is then left alone.
std::shared_ptr<engine::AudioMixer> MusicMixer() {
    if (HubWindows* hub = HubWindows::Current())
        if (const PauseWindowController* pause = hub->GetPauseWindow(); pause && pause->mixer)
            return pause->mixer;
    if (const SettingsManager* settings = SettingsManager::Instance()) return settings->mixer;
    return nullptr;
}

void PlaySound(const char* id) {
    if (AudioManagerController* sounds = AudioManagerController::Instance()) sounds->PlaySFX(id);
}

void PlayDialogSound() {
    if (AudioManagerController* sounds = AudioManagerController::Instance()) sounds->PlayDialog();
}

// The mask has one bit for each quest type that is settled through the give-item window: bits 0,
// 1, 7, 13 and 14. For value 7, 0x6083 >> 7 is 0xC1, whose lowest bit is 1, so the answer is true;
// value 2 gives 0x1820 and false. The range test must come first, because a shift by a negative
// amount is undefined. Renumbering TypeOfQuest means reworking the mask.
bool GivesItems(Enums::TypeOfQuest type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < 16 && ((0x6083 >> value) & 1) != 0;
}

// A range test on the numbers, so it holds only while Happy and Thinking stay the lowest and
// highest emotions of the enum.
bool IsKnownEmotion(Enums::NpcEmotions emotion) {
    const int value = static_cast<int>(emotion);
    return value >= static_cast<int>(Enums::NpcEmotions::Happy) &&
           value <= static_cast<int>(Enums::NpcEmotions::Thinking);
}

void SetPauseObjectShown(bool shown) {
    HubWindows* hub = HubWindows::Current();
    if (PauseWindowController* pause = hub ? hub->GetPauseWindow() : nullptr)
        pause->GetObject().SetActive(shown);
}

// Against the identity the dot product is just w, the cosine of half the angle. A quarter turn
// gives about 0.707 and counts as turned, while anything below roughly 0.16 degrees does not. The
// absolute value is needed because a quaternion and its negative are the same rotation.
bool Turned(const engine::Animator* animator) {
    if (!animator) return false;
    const engine::Quaternion rotation = animator->GetTransform().LocalRotation();
    const engine::Quaternion none = engine::Quaternion::Identity();
    const float dot = rotation.x * none.x + rotation.y * none.y + rotation.z * none.z + rotation.w * none.w;
    return std::abs(dot) <= 0.999999f;
}

void ResetRotation(engine::Animator* animator) {
    if (animator) animator->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

// Joins the keys as "a, b" for the log line of ReturnRoutine; no hero or no keys reads "none".
std::string HeldKeys(const HeroControl* hero) {
    std::string keys;
    if (hero)
        for (const std::string& key : hero->GetCurrentPlayerActionsCalls())
            keys += (keys.empty() ? "" : ", ") + key;
    return keys.empty() ? "none" : keys;
}

bool ClockRuns() {
    HubWorld* hub = HubWorld::Current();
    const TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    return clock && clock->Enabled();
}

} // namespace

// Looks on its own object at first use and keeps what it finds. The talk routines use the result
// without a null test, because CheckInteraction and ZadMoved go on only once they have a villager.
NPCController* NPCTalk::Villager() {
    if (!npc) npc = engine::Ref<NPCController>(GetComponent<NPCController>());
    return npc.Get();
}

void NPCTalk::OnStart() {
    if (NPCController* villager = Villager(); villager && villager->questList)
        for (const std::shared_ptr<QuestSaveData>& quest : villager->questList->_quest)
            if (quest) ValidateLineAnimations(*quest);
    NpcQuestCheck();
}

// Accepts the values from 0 up to Determined; -1 or one past Determined is logged and overwritten
// with Idle. The quest's own data is changed, so later readers get the repaired value, in the
// opening lines as well as in the thanks.
void NPCTalk::ValidateLineAnimations(QuestSaveData& quest) {
    const int last = static_cast<int>(Enums::NPCAnimations::Determined);
    for (std::vector<DialogueNPCs>* lines :
         {&quest.quest.dialogueNpc, &quest.quest.dialogueNpcQuestCompleted})
        for (DialogueNPCs& line : *lines) {
            const int value = static_cast<int>(line.dialogueAnimation);
            if (value >= 0 && value <= last) continue;
            engine::Log::Error("Quest " + quest.IdKey + " names the unknown animation " +
                               std::to_string(value) + " for a line; it plays as Idle");
            line.dialogueAnimation = Enums::NPCAnimations::Idle;
        }
}

// The hidden HUD counts as talking because a talk outlives its routine: after opening the
// give-item window EnterDialogMode is finished, and the villager only waits for an event.
bool NPCTalk::IsTalking() const {
    return talkRoutine.IsRunning() || rewardRoutine.IsRunning() || quickRoutine.IsRunning() || hudHidden;
}

void NPCTalk::OnDeactivate() {
    // Its routines die with it; what they took is given back here.
    const bool wasTalking = IsTalking() || returnRoutine.IsRunning();
    // Whether a talk was on has to be read before these stops, since it is judged by the very
    // slots they empty.
    talkRoutine.Stop();
    rewardRoutine.Stop();
    quickRoutine.Stop();
    returnRoutine.Stop();
    checkInputRoutine.Stop();
    coolDownRoutine.Stop();
    // The listeners go before the give-item window is hidden further down, so that its closing
    // cannot call ZadMoved on a villager that is being switched off.
    StopListening();
    startFragments.Stop();
    starRoutine.Stop();
    videoStoppedNight.Release();
    videoStoppedGift.Release();
    // All the holds are released without asking which talk was on; one left behind would keep the
    // hero standing with no routine to free him.
    for (HeroHold* hold : {&emotionHold, &interactionHold, &beforeSystemHold, &dialogueHold, &rewardHold,
                           &starFragmentsHold, &goldenGlassHold})
        hold->Release();
    if (openedUIGiveItems) {
        openedUIGiveItems = false;
        if (HubWindows* hub = HubWindows::Current()) hub->HideNPCInteractionOptions();
    }
    QuestCamera(false);
    if (musicDucked) RestoreMusic();
    if (wasTalking) ShowMenusAndHud();
    // The stopped cool-down would have set this. Without it the villager would refuse to talk
    // after being switched on again.
    if (NPCController* villager = npc.Get()) villager->canInteractAgain = true;
}

void NPCTalk::StopListening() {
    windowClosed.Release();
    heroMoving.Release();
    giveItem.Release();
}

// An index of -1 means no quest, and it stays so for a villager without a list. The states are
// refreshed first, so that GetQuest chooses from current ones.
void NPCTalk::NpcQuestCheck() {
    NPCController* villager = Villager();
    if (!villager) return;
    villager->currentQuestIndex = -1;
    if (!villager->questList) return;
    villager->questList->CheckQuestSatus();
    villager->currentQuestIndex = villager->questList->GetQuest();
}

// The order of the tests is the priority: night mode, chapter 5, a quest, a shop, a buyer or craft
// space, a bank, and last a plain greeting. A villager with a quest therefore does not reach its
// counter lines until the quest is out of the way. The method is also called by the give-item
// event and by EnterDialogMode itself, so each call must be able to start from whatever state the
// talk is in.
void NPCTalk::CheckInteraction() {
    NPCController* villager = Villager();
    if (!villager) return;
    if (FriendshipController* friendship = villager->frindshipController.Get())
        friendship->TryCreateSaveData();
    HeroBody* hero = Hero();
    // The hero carries the name of the one villager he would talk to, so others that hear the same
    // call drop out here. This stands before the HUD is hidden, because a refused call starts
    // nothing that would bring it back.
    if (!hero || hero->GetNpcNameToInteract() != GetObject().name || !villager->canInteractAgain) return;

    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        if (engine::Object* touch = hub->GetJoystickCanvas()) touch->SetActive(true);
        hub->DeactivatePrincipalUI();
        // ZadMoved, OnDeactivate and IsTalking rely on this flag; ShowMenusAndHud clears it.
        hudHidden = true;
    }
    if (InventoryWindowController* bag = BagWindow()) bag->HideTotalQuantityItemsBag();

    const HubWorld* hub = HubWorld::Current();
    if (hub && hub->GetIsAlwaysNightMode()) return StartQuick(Enums::NpcEmotions::Scare);
    if (SaveData::current().currentChapter == 5) return StartQuick(Enums::NpcEmotions::Happy);

    // Asked now, because the talk soon stops the villager and its path may be gone by then.
    if (BehavioursHandler* schedule = villager->_behavioursHandler.Get())
        if (engine::NavMeshAgent* agent = schedule->navigationAgent.Get())
            villager->wasNPCMovingWhenInteracting = agent->hasPath();
    villager->actionWhenInteraction.Invoke();

    const std::shared_ptr<QuestSaveData> quest = villager->CurrentQuest();
    // On the first call ShowingQuestInfo is false and the request is spoken. EnterDialogMode then
    // sets it, so the next call falls through to the settling below.
    if (quest && !villager->ShowingQuestInfo) {
        talkRoutine = StartRoutine(EnterDialogMode());
        return;
    }
    if (quest) {
        // The bag is checked before anything is taken or given; when the reward would not fit, the
        // hint shakes and the talk is closed, leaving the quest as it was.
        if (quest->CheckIfWillHaveAvailableSpace()) {
            rewardRoutine = StartRoutine(GiveRewardNpc());
        } else {
            HeroHint::Current()->ShakeFullBagDialog();
            ZadMoved();
        }
        return;
    }
    // A shop without entries is passed over here and is treated as a buyer, a bank or a plain
    // villager, whichever fits next.
    if ((villager->isItShop || villager->isItEzraTicketShop) && !villager->shop.empty()) {
        // A counter that sells the ticket has nothing to say while its ticket is in the bag.
        if (villager->SellsTickets() && SaveData::current().isTicketOnBag == 1)
            return StartQuick(Enums::NpcEmotions::Happy);
        talkRoutine = StartRoutine(CounterLines(false));
        return;
    }
    if (villager->isItBuyer || villager->isItCraftSpace) {
        talkRoutine = StartRoutine(CounterLines(false));
        return;
    }
    if (villager->isItBank) {
        talkRoutine = StartRoutine(CounterLines(true));
        return;
    }
    talkRoutine = StartRoutine(InteractionOnlyDialog(Enums::NpcEmotions::Happy));
}

void NPCTalk::StartQuick(Enums::NpcEmotions emotion) {
    if (!IsKnownEmotion(emotion)) {
        engine::Log::Error("A quick interaction with an unknown emotion " +
                               std::to_string(static_cast<int>(emotion)) + " shows the happy one",
                           &GetObject());
        emotion = Enums::NpcEmotions::Happy;
    }
    quickRoutine = StartRoutine(QuickInteraction(emotion));
}

// A short reaction without camera or walk to the hero. Only a villager with a line to speak holds
// him: one that is happy outside chapter 5 has no key, so it just shows its bubble and its thanks.
engine::Routine NPCTalk::QuickInteraction(Enums::NpcEmotions emotion) {
    NPCController* villager = Villager();
    if (E_MoveNpc_PathBack* walk = villager->movementPath.Get()) walk->Stop();
    // This gives back the HUD at once and starts the cool-down. It also enables the movement,
    // which is why the movement is switched off after it and not before.
    ResumeInteractions();
    if (Movement* mover = villager->movement.Get()) mover->SetEnabled(false);
    co_await engine::WaitForSeconds{0.2f};

    engine::Animator* animator = villager->GetAnimator();
    const HeroBody* hero = Hero();
    if (animator) {
        villager->originalScale = animator->GetTransform().LocalScale();
        const engine::Animator* heroLook = hero ? hero->GetAnimator() : nullptr;
        const bool heroMirrored = heroLook && heroLook->GetTransform().LocalScale().x < 0.0f;
        // The villager is drawn the opposite way to the hero: a hero with a negative x scale gives
        // it 1, any other, or no hero at all, gives -1. The scale kept just above is put back
        // after the line.
        animator->GetTransform().SetLocalScale({heroMirrored ? 1.0f : -1.0f, 1.0f, 1.0f});
    }
    if (emotion != Enums::NpcEmotions::Scare) villager->GiveThanks();
    if (ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get())
        bubble->DisplayEmotion(emotion, 3.0f, 0);

    const char* key = nullptr;
    if (emotion == Enums::NpcEmotions::Happy && SaveData::current().currentChapter == 5)
        key = Chapter5Keys[engine::Random::Range(0, 4)];
    else if (emotion == Enums::NpcEmotions::Scare)
        key = ScaredKeys[engine::Random::Range(0, 5)];
    if (key) {
        emotionHold.Hold();
        co_await SpeakLine(villager->head, villager->npcName, key, 1.0f);
        co_await engine::WaitForSeconds{0.2f};
        emotionHold.Release();
    }
    if (animator) animator->GetTransform().SetLocalScale(villager->originalScale);
    if (Movement* mover = villager->movement.Get()) mover->SetEnabled(true);
    // The bubble was asked for 3 s, so the villager stays a little longer before its schedule goes
    // on.
    co_await engine::WaitForSeconds{2.0f};
    if (BehavioursHandler* schedule = villager->_behavioursHandler.Get())
        schedule->ContinueWithCurrentBehaviour(false);
}

// The strings and the portrait are taken by value, so that the routine owns them through its
// waits. With no wait before the arrow one frame still passes between opening the box and showing
// it. Without a dialogue hub the line is skipped and the caller goes on.
engine::Routine NPCTalk::SpeakLine(std::shared_ptr<engine::Sprite> portrait, std::string speaker,
                                   std::string key, float beforeArrow) {
    HubDialogue* hub = HubDialogue::Current();
    if (!hub) co_return;
    hub->OpenNPCDialog(std::move(portrait), speaker, key);
    if (beforeArrow > 0.0f)
        co_await engine::WaitForSeconds{beforeArrow};
    else
        co_await engine::NextFrame{};
    hub->NPCDialogShowNextArrow();
    co_await hub->WaitForInputAndCheckDialogue();
    hub->CloseNPCDialog();
}

// As SpeakLine, but for a line of a quest: it adds the sound, the picture in the villager's bubble
// and the animation. The picture stays up after the line; the callers hide it once all their lines
// are through.
engine::Routine NPCTalk::SpeakQuestLine(DialogueNPCs line, float beforeArrow) {
    NPCController* villager = Villager();
    PlayDialogSound();
    if (line.dialogueImage) villager->ShowDialog(line.dialogueImage);
    HubDialogue* hub = HubDialogue::Current();
    if (!hub) co_return;
    // Each line names its speaker and portrait: the villager's own when it leaves them out.
    const std::string speaker = line.NPCName.empty() ? villager->npcName : line.NPCName;
    hub->OpenNPCDialog(line.npcImageFace ? line.npcImageFace : villager->head, speaker,
                       line.keyTextToTranslate);
    PlayLineAnimation(static_cast<int>(line.dialogueAnimation));
    if (beforeArrow > 0.0f)
        co_await engine::WaitForSeconds{beforeArrow};
    else
        co_await engine::NextFrame{};
    hub->NPCDialogShowNextArrow();
    co_await hub->WaitForInputAndCheckDialogue();
    hub->CloseNPCDialog();
}

// A greeting of 2.5 s in all: the villager has 1.5 s to come over before its bubble shows.
// ZadMoved then does the whole return.
engine::Routine NPCTalk::InteractionOnlyDialog(Enums::NpcEmotions emotion) {
    NPCController* villager = Villager();
    if (!villager->canInteractAgain) co_return;
    TalkSetUp(interactionHold);
    co_await engine::WaitForSeconds{1.5f};
    if (ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get())
        bubble->DisplayEmotion(emotion, 3.0f, 0);
    co_await engine::WaitForSeconds{1.0f};
    interactionHold.Release();
    ZadMoved();
}

engine::Routine NPCTalk::CounterLines(bool opensBank) {
    NPCController* villager = Villager();
    engine::Log::Info(villager->npcName + " speaks before its counter", &GetObject());
    // An empty list is no lines at all: there is nothing to pick from.
    if (villager->HaveBeforeDialogs && !dialogsBeforeSystem.empty()) {
        // Works on a copy, so that a random villager can cut it down to one line without touching
        // the list itself. For three lines the draw is an index from 0 to 2.
        std::vector<DialogsBeforeSystem> lines = dialogsBeforeSystem;
        if (villager->RandomDialog)
            lines = {dialogsBeforeSystem[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(dialogsBeforeSystem.size())))]};
        for (const DialogsBeforeSystem& line : lines) {
            beforeSystemHold.Hold();
            co_await SpeakLine(line.headSprite, villager->npcName, line.dialogKey, 1.0f);
            co_await engine::WaitForSeconds{0.8f};
        }
    }
    beforeSystemHold.Release();
    if (opensBank) {
        HubWindows* hub = HubWindows::Current();
        if (hub) hub->OpenBank();
        // The bank gives the menus and the clock back when it closes; without one they come back now.
        const BankController* bank = hub ? hub->GetBank() : nullptr;
        // Only the flag is cleared when the bank is open: the HUD must stay hidden behind the
        // bank, and a villager switched off meanwhile must not bring it back.
        if (bank && bank->isItOpen)
            hudHidden = false;
        else
            ShowMenusAndHud();
        RestartCoolDown();
        co_return;
    }
    // The shop and craft windows belong to the counter's own interaction; no window opened here, so
    // what the interaction hid comes back now.
    ShowMenusAndHud();
    RestartCoolDown();
}

// The common opening of a full talk, with the caller's own hold so that each kind of talk releases
// just what it took. Position and scale are noted before the villager walks or turns, because
// ZadMoved, ItemsMetPath and ReturnRoutine put it back to these values.
void NPCTalk::TalkSetUp(HeroHold& hold) {
    NPCController* villager = Villager();
    if (E_MoveNpc_PathBack* walk = villager->movementPath.Get()) walk->Stop();
    SetPauseObjectShown(false);
    DuckMusic();
    if (Movement* mover = villager->movement.Get()) mover->SetEnabled(false);
    villager->ResetAnimatorValues();
    villager->originalPos = GetTransform().Position();
    if (engine::Animator* animator = villager->GetAnimator())
        villager->originalScale = animator->GetTransform().LocalScale();
    hold.Hold();
    engine::Log::Info(villager->npcName + " talks with the hero", &GetObject());
    HeroBody* hero = Hero();
    if (villager->MoveToPlayerOnInteraction && hero) {
        engine::Vector3 side = hero->GetTransform().Position();
        // The villager stops on the side it comes from. With the hero at x 5, one at x 8 goes to
        // 6.2 and one at x 2 goes to 3.8, so it does not cross in front of him.
        side.x += side.x < villager->originalPos.x ? SideOfHero : -SideOfHero;
        villager->MoveToPositionPlayer(side);
    } else {
        villager->RotateTowardsPlayer();
    }
    QuestCamera(true);
}

// The camera belongs to the hero and is shared by the villagers. Switching off does nothing unless
// this talk had switched it on, so a villager being deactivated cannot end the view of another
// one's talk.
void NPCTalk::QuestCamera(bool on) {
    if (!on && !cameraOn) return;
    cameraOn = on;
    HeroBody* hero = Hero();
    QuestRewardSceneContoller* camera = hero ? hero->GetQuestSceneController() : nullptr;
    if (!camera) return;
    if (on)
        camera->ActivateScene();
    else
        camera->DeactivateScene();
}

// The mixer works in decibels and the fade wants a linear volume, hence ten to the power of
// decibels over 20: 0 dB is 1 and -20 dB is 0.1. The flag is set only when a fade really starts,
// so nothing is restored that was not lowered.
void NPCTalk::DuckMusic() {
    HubWorld* hub = HubWorld::Current();
    const std::shared_ptr<engine::AudioMixer> mixer = MusicMixer();
    float decibels = 0.0f;
    if (!hub || !mixer || !mixer->GetFloat(MusicParameter, decibels)) return;
    musicDucked = true;
    hub->StartFadeMusic(MusicParameter, MusicFadeSeconds, std::pow(10.0f, (decibels - DuckDecibels) / 20.0f));
}

void NPCTalk::RestoreMusic() {
    musicDucked = false;
    HubWorld* hub = HubWorld::Current();
    const std::shared_ptr<engine::AudioMixer> mixer = MusicMixer();
    float decibels = 0.0f;
    if (!hub || !mixer || !mixer->GetFloat(MusicParameter, decibels)) return;
    hub->StartFadeMusic(MusicParameter, MusicFadeSeconds, std::pow(10.0f, decibels / 20.0f));
}

void NPCTalk::ShowMenusAndHud() {
    hudHidden = false;
    HubHud* hub = HubHud::Current();
    if (!hub) return;
    hub->ActivatePauseWindowAndBag();
    hub->ActivatePrincipalUI();
}

// Draws the request into the bubble by quest type: item rows, or a single emotion for money,
// reading and the like. The gathering types also show how many of the asked items the bag holds.
// Types that are not listed only play the sound and leave the bubble hidden or shown as it was.
void NPCTalk::ShowQuestInfo(bool showRotated) {
    NPCController* villager = Villager();
    const std::shared_ptr<QuestSaveData> quest = villager->CurrentQuest();
    ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get();
    if (!quest || !bubble) return;
    bubble->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    using Type = Enums::TypeOfQuest;
    const Type type = quest->quest.type;
    switch (type) {
    case Type::Gather:
    case Type::GatherFlowers:
    case Type::TakePhoto:
    case Type::BuildBridge:
    case Type::HanzoHouseTutorial:
        bubble->ShowQuestInfo(quest->quest.items, showRotated);
        if (InventoryWindowController* bag = BagWindow()) {
            std::vector<std::shared_ptr<ItemData>> asked;
            for (const QuestInfo::ItemsRequirements& entry : quest->quest.items)
                asked.push_back(entry.item);
            bag->ShowTotalQuantityItemsBag(asked);
        }
        break;
    case Type::HaveInInventory:
    case Type::TreasureHuntTutorial:
        bubble->ShowQuestInfo(quest->quest.items, showRotated);
        break;
    case Type::Pay:
        villager->ShowEmotion(Enums::NpcEmotions::Coins);
        break;
    case Type::MoneyInTheBank:
        villager->ShowEmotion(Enums::NpcEmotions::Bank);
        break;
    case Type::Read:
        villager->ShowEmotion(Enums::NpcEmotions::Read);
        break;
    case Type::UnlockWaterMountains:
        bubble->DisplayEmotion(Enums::NpcEmotions::Scare, 10.0f, 0);
        break;
    case Type::None:
        villager->ShowEmotion(Enums::NpcEmotions::Alert);
        break;
    default:
        PlaySound(RequestSound);
        return;
    }
    // The rows and the amounts are drawn into the bubble as it is; the request must be seen.
    engine::Object* root = bubble->bubble.Get();
    (root ? *root : bubble->GetObject()).SetActive(true);
    PlaySound(RequestSound);
}

// ValidateLineAnimations has already turned unknown values of the listed quests into Idle, so the
// message at the end is for a line that did not go through it.
void NPCTalk::PlayLineAnimation(int animation) {
    using Animation = Enums::NPCAnimations;
    NPCController* villager = Villager();
    constexpr float Seconds = 1.5f;
    switch (static_cast<Animation>(animation)) {
    case Animation::Idle:
        return;
    case Animation::Happy:
        return villager->HappyAnimation(Seconds);
    case Animation::Sad:
        return villager->SadAnimation(Seconds);
    case Animation::Scared:
        return villager->ScaredAnimation(Seconds);
    case Animation::Thoughtful:
        return villager->ThinkingAnimation(Seconds);
    case Animation::Worried:
        return villager->WorriedAnimation(Seconds);
    case Animation::Determined:
        return villager->DeterminedAnimation(Seconds);
    }
    // Never abort a talk that holds the hero: the line is just not animated.
    engine::Log::Error("A line of " + villager->npcName + " names the unknown animation " +
                           std::to_string(animation) + "; it plays as Idle",
                       &GetObject());
}

// Speaks the request and then leaves the villager waiting. The hero's picture lines come first,
// then the villager's own; the 2 s pause that lets the villager arrive is taken once, before
// whichever comes first. After the lines the quest type decides how the talk goes on: it ends,
// settles at once, waits for the give-item window, or waits for the hero to walk off.
engine::Routine NPCTalk::EnterDialogMode() {
    NPCController* villager = Villager();
    if (!villager->canInteractAgain) co_return;
    const std::shared_ptr<QuestSaveData> quest = villager->CurrentQuest();
    if (!quest) co_return;
    HubWindows* hub = HubWindows::Current();
    HubHud* hud = HubHud::Current();
    HubStory* story = HubStory::Current();
    if (openedUIGiveItems && hub) hub->HideNPCInteractionOptions();
    if (Movement* mover = villager->movement.Get()) mover->SetEnabled(false);
    TalkSetUp(dialogueHold);

    ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get();
    // Copied, as are the villager's lines below, because the loop is suspended at each line and
    // must not depend on the quest's list staying unchanged.
    const std::vector<DialogueZad> heroLines = quest->quest.dialogueZad;
    HeroHint* hero = HeroHint::Current();
    if (!heroLines.empty()) {
        if (bubble) ShowBubbleObject(false);
        co_await engine::WaitForSeconds{2.0f};
        for (const DialogueZad& line : heroLines) {
            PlayDialogSound();
            if (hero) hero->ShowDialog(line.dialogueImage, false);
            engine::Log::Info("Zad shows a picture line to " + villager->npcName, &GetObject());
            if (HubDialogue* box = HubDialogue::Current()) co_await box->WaitForInputAndCheckDialogue();
        }
        if (HeroHint* after = HeroHint::Current()) after->HideDialog();
    }
    const std::vector<DialogueNPCs> lines = quest->quest.dialogueNpc;
    if (!lines.empty()) {
        if (heroLines.empty()) {
            if (bubble) ShowBubbleObject(false);
            co_await engine::WaitForSeconds{2.0f};
        }
        for (const DialogueNPCs& line : lines)
            co_await SpeakQuestLine(line, 0.0f);
    }
    // Whether or not there were lines: the hero is not the lines' any more.
    dialogueHold.Release();
    villager->HideDialog();

    // There is nothing to ask for or to settle, so the talk closes here and ShowingQuestInfo stays
    // false.
    if (quest->quest.type == Enums::TypeOfQuest::OnlyDialogue) {
        ZadMoved();
        co_return;
    }
    if (!villager->ShowingQuestInfo) {
        ShowQuestInfo(Turned(villager->GetAnimator()));
        villager->ShowingQuestInfo = true;
    }
    if (quest->quest.type == Enums::TypeOfQuest::None) {
        if (bubble) ShowBubbleObject(true);
        // A quest of this type asks for nothing, so the second pass is made at once without
        // waiting for the hero. It reaches GiveRewardNpc because ShowingQuestInfo was set just
        // above.
        CheckInteraction();
        co_return;
    }
    if (hud) hud->DeactivatePauseWindowAndBag();
    // The handlers hold a reference they can test instead of a bare pointer, since an event may
    // fire when this component is gone.
    const engine::Ref<NPCTalk> self(this);
    // Two ways to wait. With the give-item window, closing it ends the talk and giving an item
    // leads back to CheckInteraction. Without it the hero is free to go, and his first step ends
    // the talk.
    if (GivesItems(quest->quest.type)) {
        if (NPCInteractionWindow* window = GiveItemWindow()) {
            windowClosed = window->EventWhenCloseWindow.Subscribe([self] {
                if (NPCTalk* talk = self.Get()) talk->ZadMoved();
            });
        }
        if (hub) hub->ShowNPCInteractionOptions();
        if (story) {
            giveItem = story->GetEventGiveItemToNPC().Subscribe([self] {
                if (NPCTalk* talk = self.Get()) talk->CheckInteraction();
            });
        }
        openedUIGiveItems = true;
        engine::Log::Info(villager->npcName + " waits for the give-item window", &GetObject());
    } else {
        openedUIGiveItems = false;
        if (InputController* input = Input())
            heroMoving = input->ActionMovingZad.Subscribe([self] {
                if (NPCTalk* talk = self.Get()) talk->ZadMoved();
            });
        // Movement is noticed twice over, by the input's event and by looking at the hero each
        // frame. Whichever comes first calls ZadMoved, which shuts off both.
        checkInputRoutine = StartRoutine(WatchHeroMoving());
    }
    // CheckInteraction turns away a call when the hero does not carry this name, so the give-item
    // event needs it set.
    if (HeroBody* hero = Hero()) hero->GetNpcNameToInteract() = GetObject().name;
    if (bubble) ShowBubbleObject(true);
}

// Looks before its first wait, so a hero already walking ends the talk at once. ZadMoved stops the
// slot this routine runs in, so it has to remain the last step.
engine::Routine NPCTalk::WatchHeroMoving() {
    engine::Log::Info("Start checking if player moves", &GetObject());
    for (;;) {
        const HeroControl* hero = HeroControl::Current();
        if (hero && hero->MovementDirection() != engine::Vector2{}) break;
        co_await engine::NextFrame{};
    }
    ZadMoved();
}

// Settles a quest on the second pass: either it is met, by its own check or by being marked ready
// to claim, or the villager repeats what it wants. The quest is remembered for RunAfterEvents
// before the tests.
engine::Routine NPCTalk::GiveRewardNpc() {
    NPCController* villager = Villager();
    const std::shared_ptr<QuestSaveData> quest = villager->CurrentQuest();
    currentCoronyaQuest = quest;
    if (!villager->canInteractAgain || !quest) co_return;
    // From here a step of the hero must no longer break the talk off.
    checkInputRoutine.Stop();
    // The give listener is dropped so that a second give during the settling cannot start another;
    // NotMetPath subscribes again when it is needed. With the window open ShowingQuestInfo stays
    // true, so the next give comes back here. Without it the flag is cleared and the next talk
    // speaks the request again.
    if (openedUIGiveItems) {
        giveItem.Release();
    } else {
        villager->ShowingQuestInfo = false;
        heroMoving.Release();
    }
    if (ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get()) bubble->Restart();
    if (HeroHint* hero = HeroHint::Current()) hero->HideDialog();
    if (quest->CheckQuest() || quest->questReadyToClaim)
        co_await ItemsMetPath(quest);
    else
        co_await NotMetPath(quest);
}

// Shows the request once more and then goes one of three ways. The water mountains quest plays its
// event and sends the villager back by itself, item quests reopen the window and wait for another
// give, and the others close through ZadMoved after 1.5 s.
engine::Routine NPCTalk::NotMetPath(std::shared_ptr<QuestSaveData> quest) {
    NPCController* villager = Villager();
    if (ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get()) bubble->Restart();
    ShowQuestInfo(Turned(villager->GetAnimator()));
    // The bubble nods unless what is picked in the window is enough of an asked item.
    const NPCInteractionWindow* window = GiveItemWindow();
    const std::shared_ptr<ItemData> picked = window ? window->GetCurrentSelectedItem() : nullptr;
    bool enoughPicked = false;
    // One entry is enough: if 3 of one item and 2 of another are asked, picking 3 of the first
    // already holds back the nod. A picked item means there is a window, so its quantity can be
    // read without another test.
    for (const QuestInfo::ItemsRequirements& entry : quest->quest.items)
        if (picked && entry.item == picked && window->GetCurrentSelectedItemQuantity() >= entry.qnt)
            enoughPicked = true;
    if (!enoughPicked) {
        engine::Log::Info(villager->npcName + " still waits for what it asked", &GetObject());
        if (ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get()) bubble->PlayTween();
    }
    if (quest->quest.type == Enums::TypeOfQuest::UnlockWaterMountains) {
        co_await engine::WaitForSeconds{1.0f};
        if (HubStory* hub = HubStory::Current()) hub->GetShowBrokenBridgeMountains().Invoke();
        co_await engine::WaitForSeconds{1.0f};
        // The 1.2 s after this leave time for the walk back; scale and rotation are put right only
        // then, so that the villager does not flip on its way.
        if (villager->MoveToPlayerOnInteraction) villager->MoveToPositionPlayer(villager->originalPos);
        co_await engine::WaitForSeconds{1.2f};
        if (engine::Animator* animator = villager->GetAnimator()) {
            animator->GetTransform().SetLocalScale(villager->originalScale);
            ResetRotation(animator);
        }
        if (BehavioursHandler* schedule = villager->_behavioursHandler.Get())
            schedule->ContinueWithCurrentBehaviour(true);
        SetPauseObjectShown(true);
        RestoreMusic();
        rewardHold.Release();
        ResumeInteractions();
        co_return;
    }
    if (engine::Object* camera = villager->cameraQuests.Get(); camera && quest->paneoCamRequired) {
        co_await engine::WaitForSeconds{1.0f};
        camera->transform.SetPosition(quest->paneoCamPos);
        camera->SetActive(true);
        engine::Log::Info(villager->npcName + " pans the camera to what it asks for", &GetObject());
        co_await engine::WaitForSeconds{PanCameraSeconds};
        camera->SetActive(false);
    }
    if (GivesItems(quest->quest.type)) {
        if (NPCInteractionWindow* open = GiveItemWindow()) {
            open->GetObject().SetActive(true);
            open->StartCheckingInput();
        }
        // The new listener comes half a second after the window, so a give raised in between is
        // not heard.
        co_await engine::WaitForSeconds{0.5f};
        if (HubStory* hub = HubStory::Current()) {
            const engine::Ref<NPCTalk> self(this);
            giveItem = hub->GetEventGiveItemToNPC().Subscribe([self] {
                if (NPCTalk* talk = self.Get()) talk->CheckInteraction();
            });
        }
        co_return;
    }
    co_await engine::WaitForSeconds{1.5f};
    ZadMoved();
}

// The whole success path: close the window, show what is handed over, thank, give the reward, mark
// the quest, look for the next one and send the villager home. rewardHold spans all of it, because
// the other holds of the talk are already released. The quest is passed as a shared pointer, so it
// stays alive although the villager's current quest changes on the way.
engine::Routine NPCTalk::ItemsMetPath(std::shared_ptr<QuestSaveData> quest) {
    NPCController* villager = Villager();
    HubWindows* hub = HubWindows::Current();
    HubHud* hud = HubHud::Current();
    HubStory* story = HubStory::Current();
    HeroBody* hero = Hero();
    // Must come before the window is hidden below: its close event would otherwise run ZadMoved
    // and end the talk in the middle of the reward.
    windowClosed.Release();
    giveItem.Release();
    if (openedUIGiveItems) {
        openedUIGiveItems = false;
        if (hub) hub->HideNPCInteractionOptions();
    }
    if (hud) hud->DeactivatePauseWindowAndBag();
    if (hero) HeroControl::Current()->DisablePlayerMovement();
    ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get();
    if (bubble) {
        ShowBubbleObject(false);
        bubble->Restart();
    }
    rewardHold.Hold();

    PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr;
    // A shop villager skips the display of what is handed over.
    if (!villager->isItShop) {
        if (GivesItems(quest->quest.type)) {
            for (const QuestInfo::ItemsRequirements& entry : quest->quest.items) {
                if (popUp) popUp->ShowIndicador(0, entry.item, entry.qnt, 0, false);
                if (InventoryWindowController* bag = BagWindow(); bag && entry.item)
                    bag->ActivateItemDissolve(entry.item->sprite, entry.qnt);
            }
        } else if (quest->quest.type == Enums::TypeOfQuest::Pay) {
            if (popUp) popUp->ShowIndicador(quest->quest.reqMoneyForQuest, nullptr, 0, 0, true);
        } else if (quest->quest.type == Enums::TypeOfQuest::TreasureHuntTutorial && story) {
            story->GetTutorialTreasureHunt().Invoke();
        }
    }
    // One second for each asked entry, so three kinds of item wait 3 s and an empty list does not
    // hold things up.
    co_await engine::WaitForSeconds{static_cast<float>(quest->quest.items.size())};

    if (bubble) {
        ShowBubbleObject(true);
        bubble->DisplayEmotion(Enums::NpcEmotions::Happy, 3.0f, 0);
    }
    PlaySound(CompletedSound);
    if (bubble) bubble->PlayHappyParticule();
    villager->HappyAnimation(1.0f);
    engine::Log::Info(villager->npcName + " thanks the hero for " + quest->IdKey, &GetObject());

    const std::vector<DialogueNPCs> thanks = quest->quest.dialogueNpcQuestCompleted;
    for (const DialogueNPCs& line : thanks) {
        if (bubble) ShowBubbleObject(false);
        co_await engine::WaitForSeconds{0.5f};
        // The arrow comes after 2 s here, while the opening lines show it on the next frame.
        co_await SpeakQuestLine(line, 2.0f);
    }
    villager->HideDialog();
    co_await engine::WaitForSeconds{2.0f};
    villager->GiveThanks();
    co_await engine::WaitForSeconds{0.5f};

    // Kept in members because ReturnRoutine, running later on its own, must also know whether a
    // side story is taking over the screen.
    canShowSideStory = quest->canCompleteSideStory;
    if (canShowSideStory) spriteSideStory = quest->spriteSideStory;
    quest->GiveReward();
    bool songReward = false;
    for (const std::shared_ptr<ItemData>& reward : quest->rewards.items)
        if (reward && reward->id == SongInstrumentId) songReward = true;
    if (songReward) {
        // The song tutorial that this reward opens holds the hero under its own key; this talk keeps
        // none, or nobody would ever let him go.
        ZadMoved();
        rewardHold.Release();
        // Marked before the search for the next quest, so that the search already sees this one as
        // done.
        MarkQuestDone(*quest);
        villager->currentQuestIndex = -1;
        NpcQuestCheck();
        co_return;
    }
    if (hero) hero->Celebrate();
    MarkQuestDone(*quest);
    // Gives the reward display 3.5 s for each item, less one second: two items wait 6 s and one
    // waits 2.5 s. With no items the result is -1, and a single frame passes instead.
    const float rewardWait = static_cast<float>(quest->rewards.items.size()) * 3.5f - 1.0f;
    if (rewardWait > 0.0f)
        co_await engine::WaitForSeconds{rewardWait};
    else
        co_await engine::NextFrame{};

    if (quest->quest.type == Enums::TypeOfQuest::HanzoHouseTutorial) {
        co_await engine::WaitForSeconds{4.0f};
        if (HubStory* story = HubStory::Current()) story->SetTutorialHanzoHouseActive(true);
        if (HubWorld* host = HubWorld::Current())
            if (SceneController* scenes = host->GetSceneController())
                scenes->ChangeScene(HanzoHouseScene, HanzoHouseArrival.x, HanzoHouseArrival.y);
    }
    tempQuestOnlyForAfterEvents = quest;
    if (quest->rewards.qntOfHearts > 0)
        if (FriendshipController* friendship = villager->frindshipController.Get()) {
            friendship->IncreaseFriendship(quest->rewards.qntOfHearts, true);
            engine::Log::Info(villager->npcName + " likes the hero by " + std::to_string(friendship->level) +
                                  " hearts now",
                              &GetObject());
        }
    villager->currentQuestIndex = -1;
    NpcQuestCheck();

    ResetRotation(villager->GetAnimator());
    if (bubble) ShowBubbleObject(false);
    QuestCamera(false);
    if (bubble) ShowBubbleObject(true);
    if (villager->MoveToPlayerOnInteraction) villager->MoveToPositionPlayer(villager->originalPos);
    giveItem.Release();
    // Slightly longer than the walk back, which takes WalkToHeroSeconds, so the villager has
    // arrived when its scale and schedule are restored.
    returnRoutine = StartRoutine(ReturnRoutine(1.25f));
    SetPauseObjectShown(true);
    rewardHold.Release();
    villager->ShowingQuestInfo = false;
    SideStoriesWindowController* sideStories = hub ? hub->GetSideStoriesWindowController() : nullptr;
    // When an illustration fills the screen the menus must stay hidden and the window is closed;
    // otherwise the talk gives the menus back here and starts the cool-down.
    if (canShowSideStory && spriteSideStory && sideStories) {
        sideStories->ShowSideStoryIllustrationFullScreen(spriteSideStory);
        if (NPCInteractionWindow* window = GiveItemWindow()) window->CloseWindow();
    } else {
        ShowMenusAndHud();
        RestartCoolDown();
    }
    RunAfterEvents();
}

// Comes after the reward and the return have been set going. The last quest is cleared once its
// event has run, so the same settling cannot raise it twice.
void NPCTalk::RunAfterEvents() {
    const std::shared_ptr<QuestSaveData> quest = tempQuestOnlyForAfterEvents;
    HeroBody* hero = Hero();
    if (quest && quest->hasSceneEvent) NPCActionsAfterReward::InvokeNPCAction(quest->sceneEventToTrigger);
    if (quest && quest->isClothing)
        if (ZadClothing* wardrobe = hero ? hero->GetClothingSystem() : nullptr)
            wardrobe->UnlockZadOutfit(quest->clothingToGiveIndex);
    if (currentCoronyaQuest) currentCoronyaQuest->CoronyaEvent();
    currentCoronyaQuest.reset();
}

void NPCTalk::ShowBubbleObject(bool shown) {
    if (engine::Object* holder = bubbleObject.Get()) holder->SetActive(shown);
}

// A loop quest is left unmarked and unsaved, and the villager's schedule stays the same. Any other
// is marked, saved under its key, and may move the villager to a new set of behaviours.
void NPCTalk::MarkQuestDone(QuestSaveData& quest) {
    if (quest.isLoopQuest) return;
    quest.MarkQuestAsCompleted();
    NpcQuestController::SavQuestDone(quest.IdKey);
    NPCController* villager = Villager();
    if (BehavioursHandler* schedule = villager->_behavioursHandler.Get())
        schedule->ChangeBehaviourSetTo(quest.newBehaviourSetToAssign);
}

// Breaks off or closes a talk, whoever asks: the window's close event, the hero's first step, or a
// routine that has run its course. The villager's tidy-up is split in two: what can be undone at
// once happens here, and the rest waits in ReturnRoutine until it has walked back.
void NPCTalk::ZadMoved() {
    NPCController* villager = Villager();
    if (!villager) return;
    villager->ShowingQuestInfo = false;
    ActiveQuestIndicador* bubble = villager->EmotionsBubble.Get();
    if (bubble) bubble->Restart();
    windowClosed.Release();
    heroMoving.Release();
    checkInputRoutine.Stop();
    if (InventoryWindowController* bag = BagWindow()) bag->HideTotalQuantityItemsBag();
    engine::Animator* animator = villager->GetAnimator();
    ResetRotation(animator);
    if (bubble) ShowBubbleObject(false);
    QuestCamera(false);
    if (bubble) ShowBubbleObject(true);
    // Read before ShowMenusAndHud clears the flag. A second call for the same talk finds it false
    // and does not send the villager walking again.
    if (villager->MoveToPlayerOnInteraction && hudHidden)
        villager->MoveToPositionPlayer(villager->originalPos);
    // Whatever the talk still held is given back with it.
    dialogueHold.Release();
    interactionHold.Release();
    returnRoutine = StartRoutine(ReturnRoutine(1.2f));
    RestartCoolDown();
    ShowMenusAndHud();
    SetPauseObjectShown(true);
}

// The delay covers the walk back. Scale and rotation are then restored, an indoor villager goes on
// with what it did, and any other works out afresh what its day asks for.
engine::Routine NPCTalk::ReturnRoutine(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    NPCController* villager = Villager();
    if (engine::Animator* animator = villager->GetAnimator()) {
        animator->GetTransform().SetLocalScale(villager->originalScale);
        ResetRotation(animator);
    }
    if (BehavioursHandler* schedule = villager->_behavioursHandler.Get()) {
        if (schedule->isIndoorNpc) {
            schedule->ContinueWithCurrentBehaviour(true);
        } else {
            villager->CalculateBehaviourToDo();
        }
    }
    SetPauseObjectShown(true);
    // Only a talk that lowered the music touches it again.
    if (musicDucked) RestoreMusic();
    // A shown side story gives the hero and the menus back itself once it closes; the villager
    // walks on, and the next reward decides afresh.
    if (canShowSideStory) {
        canShowSideStory = false;
        if (Movement* mover = villager->movement.Get()) mover->SetEnabled(true);
        co_return;
    }
    ResumeInteractions();
    engine::Log::Info(villager->npcName +
                          " is back to its day; keys still held: " + HeldKeys(HeroControl::Current()) +
                          "; the clock " + (ClockRuns() ? "runs" : "is stopped"),
                      &GetObject());
}

// The last step of a return, and the first of a quick reaction. The give listener ends here, and
// if the give-item window is still up it is closed and control is handed back, which happens only
// when this talk had opened it.
void NPCTalk::ResumeInteractions() {
    NPCController* villager = Villager();
    if (Movement* mover = villager->movement.Get()) mover->SetEnabled(true);
    giveItem.Release();
    RestartCoolDown();
    ShowMenusAndHud();
    if (NPCInteractionWindow* window = GiveItemWindow()) window->GetObject().SetActive(true);
    if (openedUIGiveItems) {
        openedUIGiveItems = false;
        if (HubWindows* hub = HubWindows::Current()) hub->HideNPCInteractionOptions();
        WindowSession::HandControlBack();
    }
}

void NPCTalk::RestartCoolDown() {
    // An older countdown has to go first, or it would let the villager talk again before the new
    // one is over.
    coolDownRoutine.Stop();
    if (IsActiveAndEnabled()) coolDownRoutine = StartRoutine(CoolDown());
}

// Refuses new talks for CoolDownSeconds. Clearing ShowingQuestInfo as well means the next talk
// begins with the request and not with the settling.
engine::Routine NPCTalk::CoolDown() {
    NPCController* villager = Villager();
    villager->canInteractAgain = false;
    villager->ShowingQuestInfo = false;
    co_await engine::WaitForSeconds{CoolDownSeconds};
    villager->canInteractAgain = true;
}

void NPCTalk::CheckStarFragments(std::shared_ptr<engine::Sprite> portrait) {
    if (SaveData::current().starFragmentsCollected > 2) {
        HeroBody* hero = Hero();
        const ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
        // Counts the entries in the bag, not their quantities: with 20 places, 19 entries leave
        // room and 20 do not. Without room, or without a bag, only the hint shakes and the star is
        // not handed over.
        if (bag && static_cast<int>(bag->Items().size()) < bag->inventorySize) {
            starRoutine = StartRoutine(StarHandOver());
        } else if (HeroHint* hint = HeroHint::Current()) {
            hint->ShakeFullBagDialog();
        }
        return;
    }
    // A request still being spoken is dropped, so that two do not use the dialogue box at the same
    // time.
    startFragments.Stop();
    startFragments = StartRoutine(StarFragmentsRequest(std::move(portrait)));
}

engine::Routine NPCTalk::StarFragmentsRequest(std::shared_ptr<engine::Sprite> portrait) {
    starFragmentsHold.Hold();
    HubHud* hub = HubHud::Current();
    if (hub) {
        hub->DeactivatePauseWindowAndBag();
        hub->ShakeStarFragmentsUI();
        for (const char* key : {"Wolf_EzraFountainAnimation_06", "Wolf_EzraFountainAnimation_07",
                                "Wolf_EzraFountainAnimation_08"}) {
            // The same portrait serves all three lines, so it is copied for each and not moved.
            co_await SpeakLine(portrait, StarSpeaker, key, 2.0f);
            co_await engine::WaitForSeconds{0.5f};
        }
        hub->ActivatePauseWindowAndBag();
    }
    starFragmentsHold.Release();
}

// Gives the star, waits 2.2 s and plays the villager's video. Its end has two listeners: one lifts
// the night mode, the other starts the gift.
engine::Routine NPCTalk::StarHandOver() {
    if (HeroBody* hero = Hero()) hero->GiveEzraStar();
    co_await engine::WaitForSeconds{2.2f};
    HubStory* hub = HubStory::Current();
    NPCController* villager = Villager();
    if (!hub || !villager) co_return;
    const engine::Ref<NPCTalk> self(this);
    videoStoppedNight = hub->GetEventWhenVideoStops().Subscribe([] {
        if (HubWorld* owner = HubWorld::Current()) owner->DisableAlwaysNightMode();
    });
    videoStoppedGift = hub->GetEventWhenVideoStops().Subscribe([self] {
        if (NPCTalk* talk = self.Get()) talk->GiveItemToPlayer();
    });
    // Subscribed first: a missing video ends at once, and its end must still be heard.
    hub->PlayVideo(villager->IDVideoToPlay, false, 0.0f);
}

void NPCTalk::GiveItemToPlayer() {
    // The end of a video can come when this villager is switched off, and then no gift is started.
    if (!IsActiveAndEnabled()) return;
    starRoutine = StartRoutine(GiftAfterVideo());
}

// The hero is held while the item goes into the bag and for 3 s after it. A villager without an
// item, or a hero without a bag, skips the gift but still gets the badge.
engine::Routine NPCTalk::GiftAfterVideo() {
    goldenGlassHold.Hold();
    NPCController* villager = Villager();
    HeroBody* hero = Hero();
    if (ItemsInventory* bag = hero ? hero->GetInventory() : nullptr; villager && villager->itemToGive && bag)
        bag->AddItem(villager->itemToGive, 1, false, true);
    co_await engine::WaitForSeconds{3.0f};
    if (HubStory* hub = HubStory::Current()) hub->PreviewChapter5Badge();
    goldenGlassHold.Release();
    // Both listeners were meant for this one video; left in place, the end of a later one would
    // give the item again.
    videoStoppedNight.Release();
    videoStoppedGift.Release();
}
