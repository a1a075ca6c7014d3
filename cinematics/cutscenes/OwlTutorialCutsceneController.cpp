/*
 * Runs the owl's heart tutorial as a chain of routines, each started by the end of the one before.
 * The opening sends the owl along the first path; his arrival starts the house scene, which sends
 * him to Zad; that arrival starts the pictures, and their end starts the closing, with the gift
 * and the change of scene. All of them use the one sequence slot. The started flag marks that the
 * hero and the menus are taken, and GiveHeroBack clears it when it returns them.
 */
#include "cinematics/cutscenes/OwlTutorialCutsceneController.h"
#include "cinematics/images/CinematicImagesController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/SettingsManager.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/pause/PauseWindowController.h"
#include "screens/reward/PlayerRewardController.h"
#include <cmath>

namespace {

constexpr const char* MusicParameter = "MusicVolume";

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

void Fade(bool cover) {
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) cover ? fader->FadeIn(1.0f) : fader->FadeOut(1.0f);
}

void HeroSwitches(bool on) {
    HeroControl* control = HeroControl::Current();
    if (!control) return;
    // Interaction and the control itself are two separate switches, and both are set together.
    on ? control->EnablePlayerInteraction() : control->DisablePlayerInteraction();
    control->SetEnabled(on);
}

// The music is brought back to the player's own volume: a duck left by the hub's last words ends.
void MusicAtItsVolume() {
    std::shared_ptr<engine::AudioMixer> mixer;
    if (HubWindows* windows = HubWindows::Current())
        if (const PauseWindowController* pause = windows->GetPauseWindow(); pause && pause->mixer)
            mixer = pause->mixer;
    // The settings' mixer is used only when the pause window offers none.
    if (!mixer)
        if (const SettingsManager* settings = SettingsManager::Instance()) mixer = settings->mixer;
    float decibels = 0.0f;
    HubWorld* world = HubWorld::Current();
    // With no world, no mixer or no such parameter, the music is left as it is.
    if (!world || !mixer || !mixer->GetFloat(MusicParameter, decibels)) return;
    // The mixer holds decibels while the fade is given a linear factor: 0 dB becomes 1.0, and -20
    // dB becomes 10 to the power of -1, which is 0.1.
    world->StartFadeMusic(MusicParameter, 0.1f, std::pow(10.0f, decibels / 20.0f));
}

} // namespace

void OwlTutorialCutsceneController::OnStart() {
    HubStory* story = HubStory::Current();
    if (!story || !story->GetShowOwlTutorialScene()) return;
    // Both arrivals are subscribed to before Opening starts the first walk, so neither end can be
    // missed.
    if (WayPoint* walk = owlPath.Get())
        toHouse = walk->WayPointFinished.Subscribe([this] { OwlArrivedToHouse(); });
    if (WayPoint* walk = owlPathToZad.Get())
        toZad = walk->WayPointFinished.Subscribe([this] { OwlArrivedToZad(); });
    // Set before the opening begins, so that a deactivation from here on gives the hero back.
    started = true;
    engine::Log::Info("The owl's heart tutorial starts", &GetObject());
    sequence = StartRoutine(Opening());
}

engine::Routine OwlTutorialCutsceneController::Opening() {
    MusicAtItsVolume();
    if (NPCMainController* earl = newEarlController.Get()) earl->GetObject().SetActive(false);
    if (NPCController* owl = regularOwl.Get()) owl->GetObject().SetActive(false);
    Menus(false);
    SetActive(damagedOwlHouseObjs, true);
    // The flag is cleared at the very start, so a later OnStart that finds it still clear does not
    // play the tutorial again.
    if (HubStory* story = HubStory::Current()) story->SetShowOwlTutorialScene(false);
    // The hub's heart door held him under this key up to the change of scene.
    hold.Hold();
    // This comes on top of the hold; GiveHeroBack undoes both.
    HeroSwitches(false);
    if (NPCController* owl = cinematicOwl.Get()) owl->GetObject().SetActive(true);
    SetActive(vCamTutorial, true);
    Menus(false);
    co_await engine::WaitForSeconds{0.5f};
    if (WayPoint* walk = owlPath.Get()) walk->FollowPath();
    Menus(false);
    SaveData::current().tutorialHeartDoorActive = 1;
}

engine::Routine OwlTutorialCutsceneController::Say(const char* key) {
    // The line is a local of this routine, so it stays alive for as long as the await below needs
    // it.
    const ScriptLine line{owlHeadSprite, OwlId, key};
    co_await lines.Confirmed(line, 0.2f, 0.0f);
}

void OwlTutorialCutsceneController::OwlArrivedToHouse() {
    sequence = StartRoutine(HouseSequence());
}

engine::Routine OwlTutorialCutsceneController::HouseSequence() {
    co_await engine::WaitForSeconds{0.2f};
    if (NPCController* owl = cinematicOwl.Get()) owl->StartTalking();
    co_await Say("Owl_HeartTutorial_00");
    co_await engine::WaitForSeconds{0.4f};
    co_await Say("Owl_HeartTutorial_00A");
    if (NPCController* owl = cinematicOwl.Get()) owl->StopTalking();
    co_await engine::WaitForSeconds{0.5f};
    Fade(true);
    // The cover has 1.5 seconds to come up before the damaged objects vanish, and stays for 4
    // more. The fade back thus starts 5.5 seconds after the cover began, and the player sees only
    // the cleaned house.
    co_await engine::WaitForSeconds{1.5f};
    if (AudioManagerController* sounds = AudioManagerController::Instance())
        sounds->PlaySFX("LV_00_BUHO_CLEANING_HOUSE");
    SetActive(damagedOwlHouseObjs, false);
    co_await engine::WaitForSeconds{4.0f};
    Fade(false);
    co_await engine::WaitForSeconds{1.5f};
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
    if (NPCController* owl = cinematicOwl.Get()) owl->HappyAnimation(1.0f);
    co_await engine::WaitForSeconds{3.0f};
    // The end of this walk calls OwlArrivedToZad, which carries the tutorial on.
    if (WayPoint* walk = owlPathToZad.Get()) walk->FollowPath();
}

void OwlTutorialCutsceneController::OwlArrivedToZad() {
    sequence = StartRoutine(HeartExplanation());
}

engine::Routine OwlTutorialCutsceneController::HeartExplanation() {
    co_await engine::WaitForSeconds{1.0f};
    HeroSwitches(false);
    if (NPCController* owl = cinematicOwl.Get()) owl->StartTalking();
    HubWindows* windows = HubWindows::Current();
    CinematicImagesController* pictures = windows ? windows->GetCinematicImagesController() : nullptr;
    if (!pictures) {
        // Without the pictures the tutorial goes on rather than leaving Zad standing for good.
        engine::Log::Warning("The owl's heart tutorial has no picture cinematic; it goes on at once",
                             &GetObject());
        GoBackToTower();
        co_return;
    }
    // The data and the subscription are in place before the start, so the cinematic has its
    // pictures and its end finds a listener.
    pictures->cinematicData = cinematicData;
    picturesEnded = pictures->eventWhenCinematicEnds.Subscribe([this] { GoBackToTower(); });
    pictures->StartCinematic();
}

void OwlTutorialCutsceneController::GoBackToTower() {
    // The subscription is dropped first, so that a later cinematic on the same controller does not
    // start the closing again.
    picturesEnded.Release();
    sequence = StartRoutine(ClosingSequence());
}

bool OwlTutorialCutsceneController::ReadSaveData() {
    std::vector<FriendshipLevel>& friends = SaveData::current().FriendshipLevels;
    for (const FriendshipLevel& record : friends)
        if (record.NPCName == OwlId) return true;
    // The call that makes the record still returns false; the next one finds it and returns true.
    // Adding to the list may move its elements, so pointers to records taken before this call must
    // not be used after it.
    friends.push_back(FriendshipLevel{OwlId, 0, 0});
    return false;
}

engine::Routine OwlTutorialCutsceneController::HeartGift() {
    // With a record already saved this passes at once. Otherwise the first call makes it, one
    // frame goes by and the second call finds it.
    while (!ReadSaveData())
        co_await engine::NextFrame{};
    FriendshipLevel* earl = nullptr;
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == OwlId) {
            earl = &record;
            break;
        }
    // Leaving here skips only the gift; ClosingSequence still gives the hero back and changes the
    // scene.
    if (!earl || earl->level > TopLevel) {
        engine::Log::Info("Earl's friendship is past its top; no heart is given", &GetObject());
        co_return;
    }
    // A new record goes from 0 to 1 and a level of 2 to 3. At 3 the level stays, but the heart
    // below is still counted; at 4 this line is not reached.
    if (earl->level != TopLevel) ++earl->level;
    const int level = earl->level; // the record may move while the pop-up runs
    ++SaveData::current().HeartsCollected;
    if (HubHud* hud = HubHud::Current()) {
        // The counter is refreshed after HeartsCollected has gone up, so that it can show the new
        // number.
        if (engine::Object* hearts = hud->GetHeartsUI())
            if (HeartsControllerUI* counter = hearts->GetComponentInChildren<HeartsControllerUI>(true))
                counter->UpdateHeartsValues();
    }
    HeroBody* hero = HeroBody::Current();
    if (PlayerRewardController* reward = hero ? hero->GetPlayerReward() : nullptr)
        co_await reward->Show(0, std::vector<std::shared_ptr<ItemData>>{}, 0, 1, false);
    if (HubHud* hud = HubHud::Current()) hud->ShowAnimationJournalUpdated();
    engine::Log::Info("Earl gives Zad a heart; his level is " + std::to_string(level), &GetObject());
}

engine::Routine OwlTutorialCutsceneController::ClosingSequence() {
    Menus(false);
    if (NPCController* owl = cinematicOwl.Get()) owl->StopTalking();
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* owl = cinematicOwl.Get()) owl->GiveThanks();
    co_await engine::WaitForSeconds{0.5f};
    co_await HeartGift();
    // The hero is freed before the change of scene, so he does not enter the tower still held.
    // When OnDeactivate calls this again, it finds started false and does nothing.
    GiveHeroBack();
    if (HeroBody* hero = HeroBody::Current())
        if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(false);
    if (HubWorld* world = HubWorld::Current()) {
        world->SetRoomSaveIndex(HubWorld::DefaultRoomSaveIndex);
        if (SceneController* scenes = world->GetSceneController())
            scenes->ChangeScene("000_Tower_Hub", -29.24f, 54.3f);
    }
    engine::Log::Info("The owl's heart tutorial ends; back to the tower's hub", &GetObject());
}

void OwlTutorialCutsceneController::GiveHeroBack() {
    // Without this check, a component whose tutorial never began would switch on the hero's
    // control and the menus when deactivated, even if something else had turned them off.
    if (!started) return;
    started = false;
    hold.Release();
    if (HeroControl* control = HeroControl::Current()) {
        control->SetEnabled(true);
        control->EnablePlayerInteraction();
    }
    Menus(true);
}

void OwlTutorialCutsceneController::ShowChapter3Badge() {
    // The preview is shown only while the save is in chapter 2; in other chapters the signal does
    // nothing.
    if (SaveData::current().currentChapter != 2) return;
    if (HubStory* story = HubStory::Current()) story->PreviewChapter3Badge();
}

void OwlTutorialCutsceneController::OnDeactivate() {
    // The routine is stopped and the pictures' event released before the hero is given back, so
    // neither can carry the tutorial on afterwards.
    sequence.Stop();
    lines.Abandon();
    picturesEnded.Release();
    GiveHeroBack();
}
