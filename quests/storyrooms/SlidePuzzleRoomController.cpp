/*
 * Plays the room's story as coroutines linked by calls and events. PlayInGameCutscene runs
 * Letters, which ends by sending the hero to the rock; ZadArrivedToRock runs AtTheRock, which
 * plays the video; the video's end reaches CinematicEnds and FatherLeaves; LastMinionExitRoom runs
 * FollowOut. HighlightSlidePuzzle is a side scene with its own slot and hold. Flags such as
 * speedChanged, journalOff and minionsSounding note what is still changed, so that OnDeactivate
 * can undo it if the room goes away midway.
 */
#include "quests/storyrooms/SlidePuzzleRoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/boards/slidingtile/Puzzle1GameActions.h"
#include "tower/blocks/Door.h"

namespace {

void Play(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(sound);
}

void Stop(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->StopSFX(sound);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Walk(const engine::Ref<WayPoint>& path) {
    if (WayPoint* walker = path.Get()) walker->FollowPath();
}

// The path gets the hero's Movement as its target before it starts. If the hero, the path or the
// Movement is absent, the path is not started at all.
void WalkHero(const engine::Ref<WayPoint>& path) {
    HeroBody* hero = HeroBody::Current();
    WayPoint* walker = path.Get();
    if (!hero || !walker || !hero->Movement()) return;
    walker->SetTarget(*hero->Movement());
    walker->FollowPath();
}

void SetOpacity(engine::SpriteRenderer* letters, float alpha) {
    if (letters) letters->color.a = alpha;
}

} // namespace

// GoldenGlassRoomController::EndSequence sets HanzoIsDead, so once that room is finished this door
// is found open without its opening scene.
void SlidePuzzleRoomController::OnStart() {
    if (SaveData::current().HanzoIsDead == 1)
        if (Door* opened = door.Get()) opened->OpenImmediately();
}

// Reads inverted: interactionOff is the switch-off, so enabling gives it back and disabling takes
// it.
void SlidePuzzleRoomController::HeroInteraction(bool enabled) {
    if (enabled)
        interactionOff.Give();
    else
        interactionOff.Take();
}

void SlidePuzzleRoomController::PlayInGameCutscene() {
    routineHold.HoldHero();
    routineHold.HideMenus();
    HeroInteraction(false);
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivateJournal();
        journalOff = true;
    }
    // Must be read before Letters sets WalkSpeed, since RestoreSpeed later puts this value back.
    if (HeroControl* hero = HeroControl::Current()) initialPlayerSpeed = hero->GetNormalSpeed();
    engine::Log::Info("Slide puzzle room: the pedestal's letters wake");
    sequence = StartRoutine(Letters());
}

engine::Routine SlidePuzzleRoomController::Letters() {
    co_await engine::WaitForSeconds{2.0f};
    if (Puzzle1GameActions* puzzle = puzzle1Actions.Get()) puzzle->HidePuzzle();
    co_await engine::WaitForSeconds{1.0f};
    Show(cameraPedestalLetters, true);
    co_await engine::WaitForSeconds{1.0f};
    Play(GlowSound);
    const float start = engine::Time::GameTime();
    SetOpacity(shiningLetters.Get(), 0.0f);
    // The ramp follows game time, not a frame count: 1.5 seconds in, the alpha is 1.5 / 3.0 = 0.5.
    // The loop ends once three seconds have passed without writing full opacity, hence the
    // explicit 1.0 after it.
    for (float elapsed = 0.0f; elapsed < LettersSeconds; elapsed = engine::Time::GameTime() - start) {
        SetOpacity(shiningLetters.Get(), elapsed / LettersSeconds);
        co_await engine::NextFrame{};
    }
    SetOpacity(shiningLetters.Get(), 1.0f);
    Show(cameraPedestalLetters, false);
    co_await engine::WaitForSeconds{1.0f};
    if (HeroBody* hero = HeroBody::Current(); hero && hero->Movement()) {
        hero->Movement()->Velocity(WalkSpeed);
        speedChanged = true;
    }
    // The hold on the hero is exchanged for a disabled controller before the path starts, so the
    // path can walk him while the menus stay hidden.
    routineHold.ReleaseHero();
    routineHold.DisableController();
    WalkHero(zadPathToRock);
}

void SlidePuzzleRoomController::ZadArrivedToRock() {
    sequence = StartRoutine(AtTheRock());
}

// Takes effect once per change: AtTheRock and OnDeactivate both call it, and speedChanged lets
// only the first one through. The control's normal speed and the movement's velocity both go back
// to initialPlayerSpeed.
void SlidePuzzleRoomController::RestoreSpeed() {
    if (!speedChanged) return;
    speedChanged = false;
    if (HeroBody* hero = HeroBody::Current()) {
        HeroControl::Current()->SetNormalSpeed(initialPlayerSpeed);
        if (hero->Movement()) hero->Movement()->Velocity(initialPlayerSpeed);
    }
}

engine::Routine SlidePuzzleRoomController::AtTheRock() {
    co_await engine::WaitForSeconds{1.0f};
    if (HeroHint* hero = HeroHint::Current()) hero->ShowDialog(interrogationSpriteDialog, true);
    co_await engine::WaitForSeconds{1.5f};
    Show(cameraPedestal, true);
    co_await engine::WaitForSeconds{2.0f};
    Play(FanfareSound);
    if (baculo) {
        // An empty or unknown template only costs the smoke; the staff appears either way.
        if (!smokeTemplate.empty() && GetObject().GetRuntime().HasTemplate(smokeTemplate))
            engine::Instantiate(smokeTemplate, baculo->transform.Position());
        baculo->SetActive(true);
    }
    engine::Log::Info("Slide puzzle room: the staff appears in a puff of smoke");
    co_await engine::WaitForSeconds{4.0f};
    Show(cameraPedestal, false);
    if (HubStory* hub = HubStory::Current()) {
        // Listening before the start: a video that cannot play ends within the call.
        videoStops = hub->GetEventWhenVideoStops().Subscribe([this] { CinematicEnds(); });
        hub->PlayVideo(StaffVideo, false, 0.0f);
    }
    // Counted from the call to PlayVideo, not the video's end. Even if the video ends at once, the
    // father with the staff is in place after 1 second, well before FatherLeaves starts his exit
    // path at 0.5 + 1.5 + 2.0 + 1.5 = 5.5 seconds.
    co_await engine::WaitForSeconds{1.0f};
    Show(baculo, false);
    RestoreSpeed();
    if (HeroBody* hero = HeroBody::Current()) {
        if (hero->Movement()) hero->Movement()->ExternalChangeDirection(Enums::Direction::Left);
        HeroHint::Current()->HideDialog();
    }
    Show(zadDadVariant, false);
    if (zadDadWithBaculo) zadDadWithBaculo->GetObject().SetActive(true);
}

void SlidePuzzleRoomController::CinematicEnds() {
    videoStops.Release();
    // Its own slot: the video's end can come inside the call that starts it.
    leaving = StartRoutine(FatherLeaves());
}

engine::Routine SlidePuzzleRoomController::FatherLeaves() {
    co_await engine::WaitForSeconds{0.5f};
    Show(cameraDoor, true);
    co_await engine::WaitForSeconds{1.5f};
    if (Door* opened = door.Get()) opened->Open();
    engine::Log::Info("Slide puzzle room: the father takes the staff and the door opens");
    co_await engine::WaitForSeconds{2.0f};
    Show(cameraDoor, false);
    co_await engine::WaitForSeconds{1.5f};
    Walk(zadDadPathToExit);
    co_await engine::WaitForSeconds{3.0f};
    if (NPCController* father = zadDadWithBaculo.Get())
        if (Movement* mover = father->movement.Get()) mover->ExternalChangeDirection(Enums::Direction::Right);
    Play(MinionsSound);
    minionsSounding = true;
    // Iterates over a copy, because the routine is suspended between steps and a change to the
    // member list could otherwise break the loop. Starts are half a second apart: with four
    // minions the last sets off after 2 seconds.
    for (const engine::Ref<WayPoint>& minion : std::vector<engine::Ref<WayPoint>>(minionPathToExit)) {
        co_await engine::WaitForSeconds{0.5f};
        Walk(minion);
    }
    // The sound keeps going for 8 seconds after the last minion starts the first leg, and stops
    // before the second leg begins.
    co_await engine::WaitForSeconds{8.0f};
    Stop(MinionsSound);
    minionsSounding = false;
    Walk(zadDadPathToExit2);
    for (const engine::Ref<WayPoint>& minion : std::vector<engine::Ref<WayPoint>>(minionPathToExit2)) {
        co_await engine::WaitForSeconds{0.5f};
        Walk(minion);
    }
}

// Takes the menus, interaction and controller away and starts FollowOut in the sequence slot;
// FatherLeaves sits in the leaving slot, so FollowOut does not replace it.
void SlidePuzzleRoomController::LastMinionExitRoom() {
    routineHold.HideMenus();
    HeroInteraction(false);
    routineHold.DisableController();
    engine::Log::Info("Slide puzzle room: the last minion is out; Zad follows them");
    sequence = StartRoutine(FollowOut());
}

engine::Routine SlidePuzzleRoomController::FollowOut() {
    co_await engine::WaitForSeconds{6.0f};
    WalkHero(zadPathToExit);
}

// Calls made while the highlight runs are ignored, so its line is not opened a second time over
// itself.
void SlidePuzzleRoomController::HighlightSlidePuzzle() {
    if (highlight.IsRunning()) return;
    highlight = StartRoutine(Highlight());
}

engine::Routine SlidePuzzleRoomController::Highlight() {
    highlightHold.HoldHero();
    highlightHold.HideMenus();
    if (HubHud* hub = HubHud::Current())
        if (hub->GetJoystickCanvas()) hub->GetJoystickCanvas()->SetActive(false);
    Show(vCamHighlight, true);
    co_await engine::WaitForSeconds{1.0f};
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->OpenNPCDialog(headDadDialogs, SpeakerId, HighlightLine);
        lineOpen = true;
    }
    co_await engine::WaitForSeconds{1.0f};
    if (HubDialogue* hub = HubDialogue::Current()) hub->NPCDialogShowNextArrow();
    // Lets the arrow's frame pass, so a key pressed in that frame does not close the line.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[] { return engine::Input::AnyKeyDown(); }};
    if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    lineOpen = false;
    Show(vCamHighlight, false);
    co_await engine::WaitForSeconds{0.8f};
    highlightHold.ReleaseHero();
    // Brings the touch controls back with the menus.
    highlightHold.ShowMenus();
}

void SlidePuzzleRoomController::OnDeactivate() {
    sequence.Stop();
    leaving.Stop();
    highlight.Stop();
    // This and the stops above come before the early return, so no routine or video callback stays
    // behind even at teardown.
    videoStops.Release();
    // At teardown the hub or the hero is gone and nothing is left to give back.
    if (!HubHud::Current() || !HeroBody::Current()) return;
    if (lineOpen) {
        lineOpen = false;
        HubDialogue::Current()->CloseNPCDialog();
    }
    if (minionsSounding) {
        minionsSounding = false;
        Stop(MinionsSound);
    }
    Show(vCamHighlight, false);
    RestoreSpeed();
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(true);
    HeroInteraction(true);
    if (journalOff) {
        journalOff = false;
        HubHud::Current()->ActivateJournal();
    }
    highlightHold.ReleaseAll();
    routineHold.ReleaseAll();
}
