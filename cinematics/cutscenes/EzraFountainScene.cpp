/*
 * Runs the wolf's fountain scene in two halves. In the first, the track's signals call the small
 * public operations, which set animator triggers, play the star's sound and show lines while the
 * hero is held. In the second, EndCinematic starts StarsSequence, which swaps the scene's puppets
 * for the real characters under a fade, opens the map on the stars, shows four picture bubbles and
 * opens the portals. Progress is written to the save along the way, and OnDeactivate undoes the
 * holds if the scene is cut short.
 */
#include "cinematics/cutscenes/EzraFountainScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/map/MapWindowController.h"

namespace {

// Computed once for the class.
const int StartWizardMode = engine::Animator::StringToHash("startWizardMode");
const int SurpriseTriggered = engine::Animator::StringToHash("surpriseTriggered");
const int Fragment = engine::Animator::StringToHash("Fragment");

// Covering is FadeIn and uncovering is FadeOut; both take one second, which the waits in
// StarsSequence must allow for.
void Fade(bool cover) {
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) cover ? fader->FadeIn(1.0f) : fader->FadeOut(1.0f);
}

void Fire(const engine::Ref<engine::Animator>& animator, int trigger) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

MapWindowController* Map() {
    HubWindows* windows = HubWindows::Current();
    return windows ? windows->GetMapController() : nullptr;
}

} // namespace

void EzraFountainScene::EnterCinematic() {
    if (NPCMainController* ezra = ezraNPC.Get()) {
        // The conversation is broken off while his object is still active. The everyday Ezra then
        // stays hidden until StarsSequence shows him again.
        ezra->InterruptInteraction();
        ezra->GetObject().SetActive(false);
    }
    if (HubWorld* world = HubWorld::Current()) world->EnableAlwaysNightMode();
    hold.Hold();
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(tmpPosition);
    Fire(ezraAnim, StartWizardMode);
    // The call above changes the running world; this records the night in the save data as well.
    SaveData::current().isAlwaysNightModeEnabled = 1;
    engine::Log::Info("The wolf's fountain scene starts; the night falls", &GetObject());
}

void EzraFountainScene::FollowPathZad() {
    if (WayPoint* walk = pathCinematicZad.Get()) walk->FollowPath();
}

void EzraFountainScene::ZadSurprise() {
    Fire(zadPuppetAnim, SurpriseTriggered);
}

void EzraFountainScene::FragmentStar() {
    Fire(starAnim, Fragment);
    sound = StartRoutine(StarSound());
}

// Its own routine, so the sound stops on time whatever the track does meanwhile.
engine::Routine EzraFountainScene::StarSound() {
    co_await engine::WaitForSeconds{1.0f};
    AudioManagerController* sounds = AudioManagerController::Instance();
    if (sounds) sounds->PlaySFX(StarBreakSound);
    co_await engine::WaitForSeconds{5.0f};
    // Fetched again because five seconds have passed and the pointer from before the wait may no
    // longer be valid. The sound therefore plays from second 1 to second 6.
    if ((sounds = AudioManagerController::Instance())) sounds->StopSFX(StarBreakSound);
}

void EzraFountainScene::ShowDialog(const std::string& dialogKey) {
    line = StartRoutine(TrackLine(dialogKey));
}

// The key is copied into the routine, since the string ShowDialog was given need not live as long
// as the line stays on screen.
engine::Routine EzraFountainScene::TrackLine(std::string key) {
    engine::PlayableDirector* player = director.Get();
    // The line is timed by the director, so without one it is not shown at all.
    if (!player) co_return;
    const ScriptLine said{ezraHeadSpriteDialogs, EzraId, key};
    co_await lines.Track(said, *player, CinematicLines::TrackEnd::AnyPress);
}

void EzraFountainScene::EzraWizardMagic() {
    if (NPCController* ezra = ezraNPCCinematic.Get())
        if (engine::Animator* a = ezra->GetAnimator()) {
            // This and EzraWizardMode write both flags, so exactly one of the two activities is on
            // after either call, whichever came before.
            a->SetBool("Activity2", true);
            a->SetBool("Activity3", false);
        }
}

void EzraFountainScene::EzraWizardMode() {
    if (NPCController* ezra = ezraNPCCinematic.Get())
        if (engine::Animator* a = ezra->GetAnimator()) {
            a->SetBool("Activity2", false);
            a->SetBool("Activity3", true);
        }
}

void EzraFountainScene::EzraSurprise() {
    if (NPCController* ezra = ezraNPCCinematic.Get()) ezra->ScaredAnimation(1.0f);
}

void EzraFountainScene::EzraIdle() {
    if (NPCController* ezra = ezraNPCCinematic.Get()) ezra->ForceIdle();
}

void EzraFountainScene::EndCinematic() {
    // A second end signal during the sequence would otherwise begin it again, with another fade
    // and another opening of the map.
    if (stars.IsRunning()) return;
    stars = StartRoutine(StarsSequence());
}

void EzraFountainScene::FaceTheHero() {
    NPCMainController* ezra = ezraNPC.Get();
    HeroBody* hero = HeroBody::Current();
    if (!ezra || !hero) return;
    if (NPC_Animation* anim = ezra->anim.Get()) {
        const engine::Vector3 at = hero->GetTransform().Position();
        anim->ChangeFacingDirection({at.x, at.y});
    }
}

void EzraFountainScene::QuickBubble(std::size_t index) {
    NPCMainController* ezra = ezraNPC.Get();
    NPC_DialogsSystem* talk = ezra ? ezra->dialog.Get() : nullptr;
    // The index is checked here so that callers can ask for all four pictures: with three loaded,
    // 0 to 2 are shown and 3 is passed over.
    if (talk && index < fragmentsStars.size()) talk->DisplayQuickBubble(fragmentsStars[index]);
}

engine::Routine EzraFountainScene::StarsSequence() {
    // Fewer pictures than the four bubbles: the missing ones show nothing, the scene still ends.
    if (fragmentsStars.size() < PicturesNeeded)
        engine::Log::Warning("The fountain scene has fewer than four star pictures", &GetObject());
    // His daily behaviour is paused before he is shown again, so he does not wander off during the
    // rest of the scene; it resumes after the last bubble.
    if (NPCMainController* ezra = ezraNPC.Get()) {
        ezra->IsOnCinematicRoutine(true);
        if (NPC_Behaviours* day = ezra->Behaviours()) day->PauseBehaviours();
    }
    if (HubStory* story = HubStory::Current()) story->SetShowChapter4Scene(false);
    // The flag first: with the stars shown, the night shows the fragments' counter and does not ask
    // for this scene again.
    SaveData::current().ezraCinematicStarsShowed = 1;
    // EnterCinematic has already called this once, but before the stars were marked as shown.
    if (HubWorld* world = HubWorld::Current()) world->EnableAlwaysNightMode();
    Fade(true);
    // The fade takes one second, so the screen has been covered for another second when the swap
    // below begins.
    co_await engine::WaitForSeconds{2.0f};

    if (HeroBody* hero = HeroBody::Current()) {
        // The path's parent object is taken as the hero's puppet, so the real hero appears where
        // the puppet stands and no jump is seen.
        if (WayPoint* walk = pathCinematicZad.Get())
            if (engine::Object* puppet = walk->GetObject().Parent())
                hero->GetTransform().SetPosition(puppet->transform.Position());
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Movement::Direction::Left);
    }
    // The puppets go and the real Ezra comes without a wait between them, so no frame shows two
    // wolves or none.
    if (engine::Object* shown = track.Get()) shown->SetActive(false);
    if (NPCController* puppet = ezraNPCCinematic.Get()) puppet->GetObject().SetActive(false);
    Fade(false);
    if (NPCMainController* ezra = ezraNPC.Get()) ezra->GetObject().SetActive(true);
    FaceTheHero();
    co_await engine::WaitForSeconds{2.0f};

    if (NPCMainController* ezra = ezraNPC.Get())
        if (NPC_Animation* anim = ezra->anim.Get()) anim->StartActivity(0);
    co_await engine::WaitForSeconds{2.0f};

    if (MapWindowController* map = Map()) map->OpenWindow();
    co_await engine::WaitForSeconds{0.21f};
    if (MapWindowController* map = Map()) {
        // The player cannot shut the map during the six seconds in which the stars are shown. The
        // lock is lifted just before the map is closed, and OnDeactivate lifts it too if the scene
        // stops in between.
        map->canCloseWindow = false;
        map->ShowStars();
    }
    co_await engine::WaitForSeconds{6.0f};
    if (MapWindowController* map = Map()) {
        map->canCloseWindow = true;
        map->CloseWindow();
    }
    co_await engine::WaitForSeconds{0.6f};

    hold.Hold();
    FaceTheHero();
    // Counted from here, the bubbles come at 0, 1.2 and 2.4 seconds, the activity stops at 3.6 and
    // the last bubble follows at 5.1.
    QuickBubble(0);
    if (NPCMainController* ezra = ezraNPC.Get())
        if (NPC_Animation* anim = ezra->anim.Get()) anim->StartActivity(0);
    co_await engine::WaitForSeconds{1.2f};
    QuickBubble(1);
    co_await engine::WaitForSeconds{1.2f};
    QuickBubble(2);
    co_await engine::WaitForSeconds{1.2f};
    if (NPCMainController* ezra = ezraNPC.Get())
        if (NPC_Animation* anim = ezra->anim.Get()) anim->StopActivity();
    co_await engine::WaitForSeconds{1.5f};
    QuickBubble(3);
    // There is no wait after the fourth bubble, so the hero can move as soon as it appears.
    hold.Release();
    if (NPCMainController* ezra = ezraNPC.Get()) {
        ezra->IsOnCinematicRoutine(false);
        if (NPC_Behaviours* day = ezra->Behaviours()) day->ResumeBehaviours();
    }
    // Reached only when the whole sequence has run, about 17.9 seconds of waits after
    // EndCinematic.
    SaveData::current().activatePortals = 1;
    engine::Log::Info("The wolf's fountain scene ends; the portals are open", &GetObject());
}

void EzraFountainScene::OnDeactivate() {
    lines.Abandon();
    hold.Release();
    if (MapWindowController* map = Map()) map->canCloseWindow = true;
    // If StarSound is cut off during its wait, it never reaches its own stop, so the sound is
    // ended here.
    if (AudioManagerController* sounds = AudioManagerController::Instance(); sounds && sound.IsRunning())
        sounds->StopSFX(StarBreakSound);
}
