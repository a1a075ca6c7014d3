/*
 * Plays the instrument scene when the story flag asks for it, and afterwards hands the hero over
 * to a conversation with Dorothy. OnStart hides the Dorothies already in the scene and holds the
 * hero; the track's signals then move him, give the item and open the song tutorial, during which
 * the track is paused. LeaveOnlyOneNPC swaps the track's Dorothy for the main one behind a fade
 * and ends in StartInteraction. One hold passes through all of this: it is released for the song
 * window, taken again after it and released for the conversation.
 */
#include "cinematics/cutscenes/InstrumentCutseneController.h"
#include "activities/music/WindowMusicController.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/movement/Movement.h"
#include "screens/reward/QuestRewardSceneContoller.h"

namespace {

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

WindowMusicController* MusicWindow() {
    HubWindows* windows = HubWindows::Current();
    return windows ? windows->GetMusicWindow() : nullptr;
}

} // namespace

void InstrumentCutseneController::OnStart() {
    HubStory* story = HubStory::Current();
    // Without the flag nothing is hidden or held. The flag is only read here and stays set until
    // TeleportRealZad clears it.
    if (!story || !story->GetShowInstrumnetCutscene()) return;
    if (NPCMainController* dorothy = dorothyMainController.Get()) dorothy->GetObject().SetActive(false);
    hold.Hold();
    hiding = StartRoutine(HideInGameDorothy());
    engine::Log::Info("Dorothy's instrument cutscene plays", &GetObject());
}

engine::Routine InstrumentCutseneController::HideInGameDorothy() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::Object* dorothy = npcObjectInGame.Get()) dorothy->SetActive(false);
}

// Looks the director up on each call instead of keeping a pointer. The result is null when the
// player object is gone or has no such component, so callers check it.
engine::PlayableDirector* InstrumentCutseneController::Track() const {
    engine::Object* player = director.Get();
    return player ? player->GetComponent<engine::PlayableDirector>() : nullptr;
}

void InstrumentCutseneController::TeleportRealZad() {
    if (HubStory* story = HubStory::Current()) story->SetShowInstrumnetCutscene(false);
    if (engine::Object* rig = camera.Get()) {
        // The camera object is switched off and on within one call, so it ends up active whatever
        // its state was before.
        rig->SetActive(false);
        rig->SetActive(true);
    }
    if (HeroBody* hero = HeroBody::Current()) {
        hero->GetTransform().SetPosition(finalPosition);
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Right);
    }
}

void InstrumentCutseneController::GiveInstrumnet() {
    // Only the ukelele has a gift and a tutorial here; for other types both operations return
    // without doing anything.
    if (type != Enums::TypeOfInstrument::Ukelele) return;
    StoryGift::Give(ulekeleItemData);
}

void InstrumentCutseneController::OpenTutorialInstrumnet() {
    if (type != Enums::TypeOfInstrument::Ukelele) return;
    WindowMusicController* music = MusicWindow();
    if (!music) {
        engine::Log::Warning("Dorothy's instrument cutscene finds no song window; the song is not taught",
                             &GetObject());
        return;
    }
    // The song window takes the hero itself.
    hold.Release();
    music->OpenTutorialSong(Enums::TypeOgSong::Rain, type, ulekeleItemData);
    // The window is opened before this routine starts, because the routine ends its wait as soon
    // as it sees tutorialWasEnabled false.
    tutorialWait = StartRoutine(HoldTrackDuringTutorial());
}

engine::Routine InstrumentCutseneController::HoldTrackDuringTutorial() {
    // Speed 0 stops the track where it is without ending it, and speed 1 lets it run on from the
    // same point.
    if (engine::PlayableDirector* track = Track()) track->SetSpeed(0.0);
    // The window is fetched anew each frame. If it disappears, the loop ends just as when the
    // tutorial is over, so the track is not left paused.
    while (WindowMusicController* music = MusicWindow()) {
        if (!music->tutorialWasEnabled) break;
        co_await engine::NextFrame{};
    }
    // The hero is held again before the track moves on, since the hold was released for the song
    // window.
    hold.Hold();
    if (engine::PlayableDirector* track = Track()) track->SetSpeed(1.0);
}

void InstrumentCutseneController::LeaveOnlyOneNPC() {
    handOver = StartRoutine(HandOver());
}

engine::Routine InstrumentCutseneController::HandOver() {
    if (UIFader* fader = Fader()) fader->FadeIn(1.0f);
    co_await engine::WaitForSeconds{2.0f};
    // Two seconds after the fade began, the swap happens under the cover. The main Dorothy takes
    // the position of the track's one, or keeps her own if that one is missing.
    engine::Object* shown = npcCutscene.Get();
    if (shown) shown->SetActive(false);
    if (NPCMainController* dorothy = dorothyMainController.Get()) {
        if (shown) dorothy->GetTransform().SetPosition(shown->transform.Position());
        dorothy->GetObject().SetActive(true);
    }
    if (UIFader* fader = Fader()) fader->FadeOut(1.0f);
    StartInteraction();
}

void InstrumentCutseneController::StartInteraction() {
    // Released before the hero is looked up, so the hold ends even when there is no hero to talk.
    hold.Release();
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // The getter returns a reference, so this writes the hero's field. The older object's name
    // goes in before CheckInteraction and is replaced by idName below when the main Dorothy is the
    // one to talk.
    hero->GetNpcNameToInteract() = DorothyObjectName;
    engine::Object* older = npcObjectInGame.Get();
    if (older)
        if (NPCController* npc = older->GetComponent<NPCController>()) {
            npc->CheckInteraction();
            if (engine::Animator* animator = npc->GetAnimator()) animator->SetBool("walking", true);
        }
    // The older Dorothy was hidden at the start and cannot talk; the one left standing does.
    NPCMainController* dorothy = dorothyMainController.Get();
    if ((!older || !older->ActiveInHierarchy()) && dorothy && dorothy->GetObject().ActiveInHierarchy()) {
        hero->GetNpcNameToInteract() = dorothy->idName;
        dorothy->Interact();
    }
    if (QuestRewardSceneContoller* rewardCamera = hero->GetQuestSceneController())
        rewardCamera->ActivateScene();
    engine::Log::Info("Dorothy's instrument cutscene hands over to her conversation", &GetObject());
}

void InstrumentCutseneController::DeactivateDirector() {
    if (engine::Object* track = director.Get()) GetRuntime().Destroy(*track);
}

void InstrumentCutseneController::OnDeactivate() {
    // Stopping comes first: a tutorial wait that ran on would take the hold again after it had
    // been released.
    hiding.Stop();
    handOver.Stop();
    tutorialWait.Stop();
    hold.Release();
}
