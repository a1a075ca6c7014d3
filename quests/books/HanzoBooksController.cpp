/*
 * Counts the returned books from the save and turns the count into scenes. Raising OnBookReturned
 * reaches CheckQuestStatus, which rereads the records and, if no scene is running, starts
 * EventOnCount; that awaits the first or the closing routine, both built from
 * InitializeEventRoutine, Line, GiveNormalRewardsToPlayer and EndEventRoutine. The single slot,
 * scene, keeps the two from overlapping. currentHanzo is chosen while the screen is covered and
 * serves the lines and poses, while friendship goes through hanzoController. OnDeactivate can cut
 * a scene short at a wait, so firstHold, endHold, talking and waitingForVideo record what must be
 * undone.
 */
#include "quests/books/HanzoBooksController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>
#include <cstddef>
#include <utility>

// Static, so they outlive each controller: a subscriber that captures this has to release its
// token before it goes.
engine::Event<> HanzoBooksController::OnBookReturned;
engine::Event<> HanzoBooksController::OnPedestalsActivation;

// The subscription lasts while the object is active. The friendship record is made here because
// GiveNormalRewardsToPlayer raises an existing record and never adds one.
void HanzoBooksController::OnActivate() {
    bookReturnedToken = OnBookReturned.Subscribe([this] { CheckQuestStatus(); });
    EnsureFriendshipRecord();
}

// Fills the list and starts nothing: scenes begin from a book's return or from
// ForceBookQuestCompletion, even if the save already holds three books.
void HanzoBooksController::OnStart() {
    ReadBookSaveData();
}

void HanzoBooksController::OnDeactivate() {
    bookReturnedToken.Release();
    // Whatever the scene or the video had taken goes back, so no way out leaves the hero held.
    scene.Stop();
    // talking is true only between StartActivity and StopActivity, and currentHanzo is the one
    // whose pose was started, so a Hanzo who is not talking is left alone.
    if (talking)
        if (NPCMainController* hanzo = currentHanzo.Get())
            if (NPC_Animation* anim = hanzo->Anim()) anim->StopActivity();
    talking = false;
    EndScene(firstHold);
    EndScene(endHold);
    if (waitingForVideo) CanInteractWithHanzoAgain();
}

void HanzoBooksController::EnsureFriendshipRecord() {
    NPCMainController* hanzo = hanzoController.Get();
    if (!hanzo) return;
    std::vector<FriendshipLevel>& records = SaveData::current().FriendshipLevels;
    // Matched by idName, so activating the object again adds no second record.
    const bool known = std::any_of(records.begin(), records.end(),
                                   [hanzo](const FriendshipLevel& r) { return r.NPCName == hanzo->idName; });
    if (!known) records.push_back({hanzo->idName, 0, 0});
}

void HanzoBooksController::ReadBookSaveData() {
    currentBooksReturned.clear();
    // A book is counted once: when several records name it, the last one says where it is.
    const std::vector<HanzoBookHuntSaveData>& records = SaveData::current().HanzoBooksData;
    // Looks only at the records after i; for the last one that range is empty, so it always
    // stands. With book 2 recorded first as returned and later as not returned, the first record
    // is skipped for the later one and the later one fails the test, so book 2 is not counted.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool later =
            std::any_of(records.begin() + static_cast<std::ptrdiff_t>(i) + 1, records.end(),
                        [&](const HanzoBookHuntSaveData& r) { return r.bookID == records[i].bookID; });
        if (!later && records[i].bookReturned != 0) currentBooksReturned.push_back(records[i]);
    }
}

// The flag is in the save before the event goes out, so a pedestal that reads it while lighting up
// already finds 1.
void HanzoBooksController::ActivatePedestals() {
    SaveData::current().HanzoPedestalBooksActive = 1;
    OnPedestalsActivation.Invoke();
    if (HeroBody* hero = HeroBody::Current()) hero->ResetNpcNameToInteract();
    if (NPCMainController* hanzo = hanzoController.Get()) hanzo->IsOnCinematicRoutine(true);
    // Set before PlayVideo, because the stop may be reported inside that call; set afterwards, it
    // would stay true with nobody left to clear it.
    waitingForVideo = true;
    HubStory* hub = HubStory::Current();
    if (!hub) {
        // No one could ever play the video, so nothing would ever free him.
        CanInteractWithHanzoAgain();
        return;
    }
    // Subscribed before the video starts: a missing video reports its stop at once, inside the call.
    videoStopsToken = hub->GetEventWhenVideoStops().Subscribe([this] { CanInteractWithHanzoAgain(); });
    hub->PlayVideo(StoryVideo, false, 0.0f);
}

// The one way out of the video wait, shared by the missing hub, the video's stop and OnDeactivate.
// It frees hanzoController, the same one ActivatePedestals held.
void HanzoBooksController::CanInteractWithHanzoAgain() {
    videoStopsToken.Release();
    waitingForVideo = false;
    if (NPCMainController* hanzo = hanzoController.Get()) hanzo->IsOnCinematicRoutine(false);
}

void HanzoBooksController::CheckQuestStatus() {
    // Rebuilt even while a scene plays, and from the save rather than from the event, so a book's
    // record has to be written before OnBookReturned is raised.
    ReadBookSaveData();
    if (scene.IsRunning()) {
        engine::Log::Warning("HanzoBooksController: a book came back while a scene plays; it is counted "
                             "at the next return",
                             &GetObject());
        return;
    }
    StartScene(EventOnCount());
}

// Plays the closing scene whatever the count or HanzoBooksCompleted say; only a running scene
// holds it back.
void HanzoBooksController::ForceBookQuestCompletion() {
    if (scene.IsRunning()) return;
    StartScene(CompleteQuestRoutine());
}

// An inactive object cannot run routines, so the one handed in is dropped there and scene keeps
// its state.
void HanzoBooksController::StartScene(engine::Routine routine) {
    if (!GetObject().ActiveInHierarchy()) return;
    scene = StartRoutine(std::move(routine));
}

void HanzoBooksController::EndScene(ScriptedSceneHold& hold) {
    hold.ReleaseAll(); // the hero, the HUD, the menus and the screen, as far as they are still taken
}

// The count is taken once, before the scenes, so a book returned during the first scene does not
// change it. With the defaults 3 and 7, the third book meets only the first test, the fourth to
// sixth meet neither, and the seventh meets the second while HanzoBooksCompleted is 0.
engine::Routine HanzoBooksController::EventOnCount() {
    const int count = static_cast<int>(currentBooksReturned.size());
    if (count == booksToTriggerFirstEvent) co_await FirstEventRoutine();
    // The closing scene and its rewards come once; later books only stand on their pedestals.
    if (count >= booksToCompleteQuest && SaveData::current().HanzoBooksCompleted == 0)
        co_await CompleteQuestRoutine();
}

// One spoken line: bubble and dialogue box open together, the arrow appears after 0.2 seconds, and
// the routine waits for the player before closing both and pausing for wait. Without a dialogue
// hub there is no input to wait for, so the bubble goes after the 0.2 seconds.
engine::Routine HanzoBooksController::Line(std::shared_ptr<engine::Sprite> picture, const char* key,
                                           float wait) {
    NPCMainController* hanzo = currentHanzo.Get();
    NPC_DialogsSystem* speech = hanzo ? hanzo->Dialog() : nullptr;
    if (speech) speech->DisplayConversationBubble(std::move(picture));
    if (HubDialogue* hub = HubDialogue::Current()) hub->OpenNPCDialog(currentHanzoHeadSprite, SpeakerId, key);
    co_await engine::WaitForSeconds{0.2f};
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
    }
    if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    // Looked up again because Hanzo's object may have gone while the line waited for input.
    if ((hanzo = currentHanzo.Get()))
        if (NPC_DialogsSystem* after = hanzo->Dialog()) after->HideConversationBubble();
    co_await engine::WaitForSeconds{wait};
}

// The ghost needs both the death flag and a reference; with no ghost set, the normal controller
// and head picture play the scene even when HanzoIsDead is set. It must run before the first Line,
// which takes its speaker and head picture from here.
void HanzoBooksController::SetUpHAnzo() {
    const bool dead = SaveData::current().HanzoIsDead != 0 && hanzoGhostController;
    currentHanzo = dead ? hanzoGhostController : hanzoController;
    currentHanzoHeadSprite = dead ? hanzoGhostHeadSprite : hanzoNormalHeadSprite;
    NPCMainController* hanzo = currentHanzo.Get();
    if (!hanzo) return;
    hanzo->GetObject().SetActive(true);
    if (NPC_Animation* anim = hanzo->Anim()) {
        const engine::Vector3 up = hanzo->GetTransform().Up();
        const engine::Vector3 right = hanzo->GetTransform().Right();
        // With up at (0, 1) and right at (1, 0), the calls pass (0, -1) and then (-1, 0); the
        // order matters, as the second direction is the one set last.
        anim->ChangeFacingDirection({-up.x, -up.y});
        anim->ChangeFacingDirection({-right.x, -right.y});
    }
}

engine::Routine HanzoBooksController::InitializeEventRoutine() {
    // The scene is recognised by its hold, so a caller must call HoldHero before awaiting this;
    // otherwise endHold is picked by default.
    ScriptedSceneHold& hold = firstHold.IsHeroHeld() ? firstHold : endHold;
    hold.Cover();
    co_await engine::WaitForSeconds{1.0f};
    // Done between Cover and Uncover, so the player does not see Hanzo being switched on and
    // turned.
    SetUpHAnzo();
    hold.Uncover();
    co_await engine::WaitForSeconds{1.0f};
}

// disapearHanzo takes effect only when HanzoIsDead is set: the first scene passes true and the
// ghost leaves under the cover, the closing scene passes false and he stays.
engine::Routine HanzoBooksController::EndEventRoutine(bool disapearHanzo) {
    ScriptedSceneHold& hold = firstHold.IsHeroHeld() ? firstHold : endHold;
    hold.Cover();
    co_await engine::WaitForSeconds{1.0f};
    if (disapearHanzo && SaveData::current().HanzoIsDead != 0)
        if (NPCMainController* hanzo = currentHanzo.Get()) hanzo->GetObject().SetActive(false);
    hold.Uncover();
    co_await engine::WaitForSeconds{1.0f};
}

engine::Routine HanzoBooksController::FirstEventRoutine() {
    engine::Log::Info("Hanzo's first book scene");
    firstHold.HoldHero();
    firstHold.HideMenus();
    firstHold.HideHud();
    co_await InitializeEventRoutine();
    if (NPCMainController* hanzo = currentHanzo.Get())
        if (NPC_Animation* anim = hanzo->Anim()) anim->StartActivity(0);
    // Tells OnDeactivate that a pose has to be stopped if the scene is cut during the lines.
    talking = true;
    co_await Line(dialog1, "Turtle_BookEvent_01", 0.4f);
    co_await Line(dialog2, "Turtle_BookEvent_02", 0.4f);
    co_await Line(dialog3, "Turtle_BookEvent_03", 2.0f);
    if (NPCMainController* hanzo = currentHanzo.Get())
        if (NPC_Animation* anim = hanzo->Anim()) anim->StopActivity();
    talking = false;
    co_await GiveNormalRewardsToPlayer(1, 10);
    co_await EndEventRoutine(true);
    EndScene(firstHold);
    engine::Log::Info("Hanzo's first book scene ended");
}

engine::Routine HanzoBooksController::CompleteQuestRoutine() {
    engine::Log::Info("Hanzo's closing book scene");
    endHold.HoldHero();
    endHold.HideMenus();
    endHold.HideHud();
    co_await InitializeEventRoutine();
    // From here on EventOnCount no longer starts this scene, even if it is cut short during the
    // lines.
    SaveData::current().HanzoBooksCompleted = 1;
    if (NPCMainController* hanzo = currentHanzo.Get())
        if (NPC_Animation* anim = hanzo->Anim()) anim->StartActivity(0);
    talking = true;
    co_await Line(dialog4, "Turtle_BookEvent_04", 0.4f);
    co_await Line(dialog5, "Turtle_BookEvent_05", 0.4f);
    co_await Line(dialog6, "Turtle_BookEvent_06", 0.4f);
    co_await Line(dialog7, "Turtle_BookEvent_07", 0.4f);
    if (engine::Object* story = sideStoryObject.Get()) story->SetActive(true);
    HubWindows* hub = HubWindows::Current();
    if (SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr)
        co_await window->SideStoryFullScreenTimedRoutine(SideStorySprite);
    co_await Line(dialog8, "Turtle_BookEvent_08", 0.4f);
    co_await Line(dialog9, "Turtle_BookEvent_09", 0.4f);
    co_await Line(dialog4, "Turtle_BookEvent_10", 0.4f);
    co_await Line(dialog10, "Turtle_BookEvent_11", 0.4f);
    if (NPCMainController* hanzo = currentHanzo.Get())
        if (NPC_Animation* anim = hanzo->Anim()) anim->StopActivity();
    talking = false;
    co_await GiveNormalRewardsToPlayer(1, 50);
    if (SaveData::current().HanzoIsDead != 0) SaveData::current().HanzoBooksCompletedOnDead = 1;

    UnlockSelfie(SelfieId);
    // Fetched again, since the lines and the reward pop-up have spanned many frames since the last
    // lookup.
    hub = HubWindows::Current();
    SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    // UnlockSelfie has already written the save record, so the catalogue loads with the selfie
    // unlocked.
    if (catalogue) catalogue->LoadSaveDataInfo();
    std::shared_ptr<engine::Sprite> selfie;
    if (catalogue && catalogue->selfiesData)
        for (const SelfiesData::Selfie& entry : catalogue->selfiesData->selfies)
            if (entry.id == SelfieId) {
                selfie = entry.selfieImage;
                break;
            }
    SideStoriesWindowController* window = hub ? hub->GetSideStoriesWindowController() : nullptr;
    if (window && selfie)
        window->ShowSelfie(selfie);
    else
        engine::Log::Warning("HanzoBooksController: selfie " + std::to_string(SelfieId) + " cannot be shown",
                             &GetObject());
    // The two waits make seven seconds before the picture is hidden, and they pass even when no
    // selfie could be shown.
    co_await engine::WaitForSeconds{4.0f};
    co_await engine::WaitForSeconds{3.0f};
    if (HubWindows* again = HubWindows::Current())
        if (SideStoriesWindowController* shown = again->GetSideStoriesWindowController())
            shown->HideSideStory();
    co_await engine::WaitForSeconds{4.0f};
    co_await EndEventRoutine(false);
    // Goes to hanzoController and not to currentHanzo, so the normal Hanzo gets the new ideology
    // even when his ghost played the scene.
    if (NPCMainController* hanzo = hanzoController.Get())
        if (NPC_DialogsSystem* speech = hanzo->Dialog()) speech->ChangeIdeology(EndedIdeology);
    EndScene(endHold);
    engine::Log::Info("Hanzo's closing book scene ended");
}

// Hearts go to the save's friendship record, coins to the hero and then the save. The two are
// independent: without a record the coins are still given, and without a hero the hearts still
// are, though no pop-up appears.
engine::Routine HanzoBooksController::GiveNormalRewardsToPlayer(int hearts, int coins) {
    SaveData& save = SaveData::current();
    NPCMainController* hanzo = hanzoController.Get();
    FriendshipLevel* record = nullptr;
    if (hanzo)
        for (FriendshipLevel& r : save.FriendshipLevels)
            if (r.NPCName == hanzo->idName) {
                record = &r;
                break;
            }
    HubHud* hub = HubHud::Current();
    if (record && record->level <= MaxHearts) {
        // The total counts only the hearts his level really gained.
        const int before = record->level;
        // At level 2 one heart gives min(3, 3) = 3 and the total grows by 1; at level 3 it gives
        // min(4, 3) = 3 and the total grows by 0.
        record->level = std::min(record->level + hearts, MaxHearts);
        save.HeartsCollected += std::max(record->level - before, 0);
        if (hub) {
            if (engine::Object* counter = hub->GetHeartsUI())
                if (HeartsControllerUI* view = counter->GetComponent<HeartsControllerUI>())
                    view->UpdateHeartsValues();
            hub->ShowAnimationJournalUpdated();
        }
    } else {
        engine::Log::Warning("HanzoBooksController: no friendship to raise for Hanzo", &GetObject());
    }
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        hero->coins(hero->coins() + coins);
        // Read back from the hero after the change, so the save stores the hero's own total.
        save.SetCoins(hero->coins());
    }
    engine::Log::Info("Hanzo gives " + std::to_string(coins) + " coins and " + std::to_string(hearts) +
                      " heart");
    // The pop-up shows the hearts offered, not those gained: at level 3 it is still passed the
    // full number.
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        co_await popUp->Show(coins, nullptr, 0, hearts, false);
}

// Unlocks in two places, the save record and the catalogue in memory, so a catalogue already
// loaded agrees with the save at once.
void HanzoBooksController::UnlockSelfie(int selfieID) {
    std::vector<SelfiesSaveData>& records = SaveData::current().SelfiesSaveData;
    auto record = std::find_if(records.begin(), records.end(),
                               [selfieID](const SelfiesSaveData& r) { return r.id == selfieID; });
    // A save made before the selfie was known has no record for it; the reward is not lost for that.
    if (record == records.end()) {
        records.push_back({selfieID, 0});
        // push_back may move the vector's storage and leaves the old end iterator invalid, so the
        // iterator is taken anew.
        record = records.end() - 1;
    }
    record->isUnlocked = 1;
    HubWindows* hub = HubWindows::Current();
    SelfiesController* catalogue = hub ? hub->GetSelfiesController() : nullptr;
    if (catalogue && catalogue->selfiesData)
        for (SelfiesData::Selfie& entry : catalogue->selfiesData->selfies)
            if (entry.id == selfieID) entry.isUnlocked = true;
    if (hub) HubWorld::Current()->CheckSelfies();
    engine::Log::Info("Hanzo's selfie unlocked");
}
