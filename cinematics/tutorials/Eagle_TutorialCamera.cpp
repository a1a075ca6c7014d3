/*
 * Runs the photo tutorial in two routines with a walk between them. ActivateTutorial starts Start,
 * which takes the eagle out of its day, sends both to the meeting place and switches the hero's
 * control off. ZadArrived then starts Meeting, which speaks the two lines, gives everything back
 * and opens the camera. `walking` links the halves, while `heroOff` and `initialZadSpeed` let a
 * deactivation return the hero's control and speed.
 */
#include "cinematics/tutorials/Eagle_TutorialCamera.h"
#include "activities/photo/PhotoModeWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "player/tools/PhotoCameraSkill.h"

namespace {

Movement* HeroMover() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->Movement() : nullptr;
}

void HeroSwitches(bool on) {
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetEnabled(on);
        on ? hero->EnablePlayerInteraction() : hero->DisablePlayerInteraction();
    }
}

} // namespace

void Eagle_TutorialCamera::ActivateTutorial() {
    // A second activation during the tutorial is ignored, so the eagle is not interrupted and
    // paused twice.
    if (IsRunning()) return;
    engine::Log::Info("The eagle's photo tutorial starts", &GetObject());
    sequence = StartRoutine(Start());
}

engine::Routine Eagle_TutorialCamera::Start() {
    startHold.Hold();
    if (NPCMainController* eagle = eagleController.Get()) {
        eagle->InterruptInteraction();
        if (NPC_DialogsSystem* talk = eagle->dialog.Get()) talk->HideQuickBubble();
        if (NPC_Behaviours* day = eagle->Behaviours()) day->PauseBehaviours();
        eagle->IsOnCinematicRoutine(true);
    }
    if (NavigationWaypoint* meeting = eagleWaypoint.Get()) meeting->FollowPath();
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    // Read before the walking speed is set below; Meeting and OnDeactivate restore the hero from
    // this value.
    if (HeroControl* hero = HeroControl::Current()) initialZadSpeed = hero->GetIniSpeed();
    if (Movement* mover = HeroMover()) {
        if (WayPoint* walk = zadWaypoint.Get()) walk->SetTarget(*mover);
        mover->velocity = WalkSpeed;
    }
    co_await engine::WaitForSeconds{1.2f};
    startHold.Release();
    HeroSwitches(false);
    heroOff = true;
    // Set before the path is followed, because ZadArrived ignores an arrival while this is false.
    walking = true;
    if (WayPoint* walk = zadWaypoint.Get()) walk->FollowPath();
}

// The routine outlives the call, so the bubble is taken by value and stays owned through the wait.
// The key is a bare pointer and must outlive the routine too, as the string literals passed by
// Meeting do.
engine::Routine Eagle_TutorialCamera::Say(const char* key, std::shared_ptr<engine::Sprite> bubble) {
    NPCMainController* eagle = eagleController.Get();
    if (NPC_DialogsSystem* talk = eagle ? eagle->dialog.Get() : nullptr)
        talk->DisplayConversationBubble(bubble);
    const ScriptLine line{eagleHeadSprite, EagleId, key};
    co_await lines.Confirmed(line, 0.2f, 0.0f);
    // The eagle is resolved again after the player's confirmation, since it may have gone while
    // the line was open.
    if (NPCMainController* still = eagleController.Get())
        if (NPC_DialogsSystem* talk = still->dialog.Get()) talk->HideConversationBubble();
}

void Eagle_TutorialCamera::ZadArrived() {
    // Clearing the flag makes each walk count once: a repeated arrival, or one outside the
    // tutorial, does not start Meeting.
    if (!walking) return;
    walking = false;
    sequence = StartRoutine(Meeting());
}

engine::Routine Eagle_TutorialCamera::Meeting() {
    co_await engine::NextFrame{};
    engine::Log::Info("Zad arrived", &GetObject());
    // Must come before SetNormalSpeed further down, which reads the mover's velocity; otherwise
    // the slow walking speed would become the hero's normal one.
    if (Movement* mover = HeroMover()) mover->velocity = initialZadSpeed;
    talkHold.Hold();
    co_await Say("Eagle_PhotoTutorial_01", dialog1);
    co_await Say("Eagle_PhotoTutorial_02", dialog2);
    if (NPCMainController* eagle = eagleController.Get()) {
        // The set is changed while the behaviours are still paused, and they resume only after the
        // cinematic flag is off.
        if (NPC_Behaviours* day = eagle->Behaviours()) day->ChangeBehaviourSet(1, false);
        eagle->IsOnCinematicRoutine(false);
        if (NPC_Behaviours* day = eagle->Behaviours()) day->ResumeBehaviours();
    }
    if (HeroControl* hero = HeroControl::Current())
        if (Movement* mover = HeroMover()) hero->SetNormalSpeed(mover->velocity);
    HeroSwitches(true);
    heroOff = false;
    co_await engine::NextFrame{};
    // The menus return and the talk hold is dropped before OpenCamera, so the photo window does
    // not open under this scene's hold.
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    talkHold.Release();
    OpenCamera();
}

void Eagle_TutorialCamera::OpenCamera() {
    HubWindows* windows = HubWindows::Current();
    PhotoModeWindow* photos = windows ? windows->GetPhotoWindow() : nullptr;
    HeroBody* hero = HeroBody::Current();
    PhotoCameraSkill* skill = hero ? hero->PhotoSkill() : nullptr;
    // The window is required, the skill is not: without a skill the window still opens, but the
    // two are not linked.
    if (!photos) {
        engine::Log::Warning("The photo tutorial has no photo window to open", &GetObject());
        return;
    }
    if (skill) {
        // Each gets a reference to the other before the window opens, so the link is there when
        // camera mode begins.
        photos->playerSkill = engine::Ref<PhotoCameraSkill>(skill);
        skill->photosWindow = engine::Ref<PhotoModeWindow>(photos);
    }
    photos->OpenWindow();
    photos->OpenCameraMode();
    engine::Log::Info("The eagle's photo tutorial ends in the camera", &GetObject());
}

void Eagle_TutorialCamera::OnDeactivate() {
    lines.Abandon();
    startHold.Release();
    talkHold.Release();
    // True from the start of the walk until the talk is over; a finished tutorial has already
    // returned control, so this block is skipped.
    if (heroOff) {
        heroOff = false;
        HeroSwitches(true);
        if (Movement* mover = HeroMover()) mover->velocity = initialZadSpeed;
    }
    walking = false;
}
