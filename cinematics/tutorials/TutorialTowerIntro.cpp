/*
 * Stages the tower's first floor: a light sequence started from the scene, and a glass tutorial
 * that leads into a door sequence. The main sequences share one slot, so StartLightSequence gives
 * way to whatever is already running. GlassTutorial ends by subscribing to the glass hits and
 * returning control; the first hit then starts DoorSequence, which reveals the eye, opens the door
 * and, if the guide is present, plays her farewell. Each sequence stops the hero with its own
 * hold, and OnDeactivate stops the routines and releases all three holds.
 */
#include "cinematics/tutorials/TutorialTowerIntro.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/guide/CoronyaEventTrigger.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

void HeroController(bool enabled) {
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(enabled);
}

void PublishFloor() {
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(TutorialTowerIntro::FloorIndex);
}

// Without a hub story the tutorial counts as not armed.
bool GlassTutorialArmed() {
    HubStory* story = HubStory::Current();
    return story && story->GetIsTutorialGlassActive();
}

// The result of PlaySFX is cast to void because both arms of the conditional must have the same
// type and StopSFX returns nothing.
void Sound(const char* id, bool play) {
    if (AudioManagerController* audio = AudioManagerController::Instance())
        play ? static_cast<void>(audio->PlaySFX(id)) : audio->StopSFX(id);
}

} // namespace

// The intro counts as shown when a record with ID 0 has a nonzero Played value; an empty list, or
// one without that record, means it has not been shown.
bool TutorialTowerIntro::IsTowerIntroShowed() {
    for (const CutsenesSaveData& record : SaveData::current().CutsenesSaveData)
        if (record.ID == 0 && record.Played != 0) return true;
    return false;
}

void TutorialTowerIntro::OnCreate() {
    Menus(false);
    if (GlassTutorialArmed()) sequence = StartRoutine(GlassTutorial());
    PublishFloor();
    // The light's trigger is there only until the intro is on record, so a returning player does
    // not set it off again.
    SetShown(triggerSequenceLight.Get(), !IsTowerIntroShowed());
}

void TutorialTowerIntro::OnStart() {
    if (SavePuzzleController* record = puzzleController.Get()) {
        const bool revealed = record->CheckItemStatus();
        engine::Log::Info(std::string("Tower intro: the eye is ") + (revealed ? "revealed" : "hidden"),
                          &GetObject());
        // An eye found on an earlier visit is announced to the scene through this event; the door
        // sequence is not replayed for it.
        if (revealed) eventEyeDiscoveredOnStart.Invoke();
    }
    // The floor is published on creation, here, and again half a second later, so a room index
    // written by other start-up code in between does not last.
    PublishFloor();
    afterStart = StartRoutine(AfterStart());
}

engine::Routine TutorialTowerIntro::AfterStart() {
    co_await engine::WaitForSeconds{0.5f};
    PublishFloor();
    // With the glass tutorial armed, the menus and the door hold belong to its sequences and must
    // not be touched here.
    if (GlassTutorialArmed()) co_return;
    // The door sequence of an earlier visit, cut off by a scene change, may have left its key.
    doorHold.TakeOver();
    doorHold.Release();
    // Hidden on creation for the sequences; with none of them running they would stay hidden here.
    if (!sequence.IsRunning()) Menus(true);
}

void TutorialTowerIntro::StartLightSequence() {
    // Once the intro has been shown the trigger must still hand the hero his actions back, or he
    // could stay stopped with no sequence to free him.
    if (IsTowerIntroShowed()) {
        if (HeroControl* hero = HeroControl::Current()) hero->forceResumePlayerActions();
        return;
    }
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(LightSequence());
}

// Holds the hero for six seconds in all: one before the pictures fade, one before the light, three
// on the light's camera and one after it.
engine::Routine TutorialTowerIntro::LightSequence() {
    Menus(false);
    lightHold.Hold();
    SetShown(triggerSequenceLight.Get(), false);
    engine::Log::Info("Tower intro: the light sequence", &GetObject());
    co_await engine::WaitForSeconds{1.0f};

    // The fade has a slot of its own because it runs alongside this sequence, which goes on to the
    // light without waiting for it.
    fade = StartRoutine(PictureFade());
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlayCoronyaEntering();
    co_await engine::WaitForSeconds{1.0f};

    if (engine::Animator* anim = animLight.Get()) anim->SetEnabled(true);
    SetShown(light.Get(), true);
    SetShown(vCamHighlightLight.Get(), true);
    co_await engine::WaitForSeconds{3.0f};

    SetShown(vCamHighlightLight.Get(), false);
    co_await engine::WaitForSeconds{1.0f};

    Menus(true);
    lightHold.Release();
}

// Each step adds one frame's time, sets one renderer and waits a frame, so with three renderers
// each is updated every third frame. They share one clock: at 1.0 elapsed the renderer whose turn
// it is gets alpha 0.5. The time is checked between passes, so a pass that has begun runs through
// the whole list.
engine::Routine TutorialTowerIntro::PictureFade() {
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        for (const engine::Ref<engine::SpriteRenderer>& ref : renderersToFade) {
            elapsed += engine::Time::DeltaTime();
            if (engine::SpriteRenderer* renderer = ref.Get()) renderer->color.a = elapsed * 0.5f;
            co_await engine::NextFrame{};
        }
        // An empty list never reaches the wait inside the loop, so without this exit the loop
        // would spin forever and block the game.
        if (renderersToFade.empty()) co_return;
    }
}

// The line number is appended to the prefix, so "Coronya_Info_Dialogue_0" becomes
// "Coronya_Info_Dialogue_01" to "Coronya_Info_Dialogue_04". The prefix is a view read again after
// each wait, so its text must outlive the routine, as the callers' literals do.
engine::Routine TutorialTowerIntro::SayLines(std::string_view prefix) {
    for (int index = 1; index <= 4; ++index) {
        const ScriptLine line{coronyaHeadSprite, SpeakerId, std::string(prefix) + std::to_string(index)};
        co_await lines.Confirmed(line, LineBefore, index == 4 ? LastLineAfter : LineAfter);
    }
}

engine::Routine TutorialTowerIntro::GlassTutorial() {
    Menus(false);
    selectHold.Hold();
    // The blocker stays up past the end of this routine, through the player's search, until the
    // door sequence takes it away.
    SetShown(exitBlocker.Get(), true);
    HeroController(false);
    if (NPCController* guide = coronya.Get()) guide->GetObject().SetActive(true);
    if (WayPoint* path = pathCoronya.Get()) path->FollowPath();
    Sound(FlightSound, true);
    engine::Log::Info("Tower intro: the guide flies in for the glass", &GetObject());
    co_await engine::WaitForSeconds{5.0f};

    Sound(FlightSound, false);
    co_await SayLines("Coronya_Info_Dialogue_0");

    if (NPCController* guide = coronya.Get()) guide->StartTalking();
    SetShown(dialogCoronya.Get(), true);
    co_await engine::WaitForSeconds{2.0f};

    if (HeroControl* hero = HeroControl::Current()) hero->SetControlsStopped(false);
    HeroController(true);
    selectHold.Release();
    // The listener is added last, so hits made before the hero has control again are not heard.
    // The routine ends here and the next step waits for the player.
    if (HubStory* story = HubStory::Current())
        eyeListener = story->GetEventWhenNormalGlassHits().Subscribe([this] { EyeRevealed(); });
    engine::Log::Info("Tower intro: Zad looks for the eye with the glass", &GetObject());
}

void TutorialTowerIntro::EyeRevealed() {
    // The glass hits anything it lands on: once the door sequence runs, later hits change nothing.
    if (doorHold.IsHeld()) return;
    sequence = StartRoutine(DoorSequence());
}

void TutorialTowerIntro::RevealEye() {
    if (engine::SpriteRenderer* eye = eyeRenderer.Get()) {
        eye->sortingLayerName = "Ground";
        eye->maskInteraction = engine::SpriteMaskInteraction::None;
        // Masks are not drawn: a scene hides the eye with a clear colour, so visible means opaque.
        eye->color.a = 1.0f;
    }
    PublishFloor();
}

engine::Routine TutorialTowerIntro::DoorSequence() {
    // Recorded before the first wait, so a scene left during the sequence has already saved the
    // find. The hold follows with no wait between, because EyeRevealed relies on it to turn later
    // hits away.
    if (SavePuzzleController* record = puzzleController.Get()) record->saveItemColected();
    doorHold.Hold();
    HeroController(false);
    engine::Log::Info("Tower intro: the eye is found", &GetObject());
    co_await engine::WaitForSeconds{1.0f};

    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) input->ClosePuzzle();
    Menus(false);
    RevealEye();
    SetShown(camHighlightEye.Get(), true);
    co_await engine::WaitForSeconds{3.0f};

    SetShown(camHighlightEye.Get(), false);
    SetShown(camHighlightDoor.Get(), true);
    co_await engine::WaitForSeconds{3.0f};

    for (const engine::Ref<engine::Object>& torch : torches)
        SetShown(torch.Get(), true);
    co_await engine::WaitForSeconds{1.0f};

    if (Door* way = door.Get()) way->Open();
    co_await engine::WaitForSeconds{2.0f};

    SetShown(camHighlightDoor.Get(), false);
    // Asked once and kept, because the flag is cleared inside the branch. Without the guide the
    // sequence lasts ten seconds: 1 + 3 + 3 + 1 + 2.
    const bool withGuide = GlassTutorialArmed();
    if (withGuide) {
        co_await engine::WaitForSeconds{2.0f};
        SetShown(dialogCoronya.Get(), false);
        if (NPCController* guide = coronya.Get()) guide->StopTalking();
        co_await engine::WaitForSeconds{1.0f};

        co_await SayLines("Coronya_GlassTutorial_End_0");

        if (WayPoint* path = pathCoronyaReversed.Get()) path->FollowPath();
        // Cleared only after her closing lines: a scene left before this point finds the glass
        // tutorial still armed on the next entry.
        if (HubStory* story = HubStory::Current()) story->SetIsTutorialGlassActive(false);
        Sound(FlightSound, true);
        co_await engine::WaitForSeconds{5.0f};
        Sound(FlightSound, false);
    }
    // Dropped before the hold is released: with the hold gone and the listener still alive, the
    // next hit of the glass would start the door sequence again.
    eyeListener.Release();
    Menus(true);
    HeroController(true);
    doorHold.Release();
    SetShown(exitBlocker.Get(), false);
    engine::Log::Info("Tower intro: the door is open", &GetObject());
    // Comes last, when the hero, the menus and the exit are free again, so the guide's event does
    // not start under this sequence's hold.
    if (CoronyaEventTrigger* guideEvent = coronyaEvent.Get()) guideEvent->RunEvent();
}

void TutorialTowerIntro::OnDeactivate() {
    // Left mid-sequence (a scene change): the hub flag stays, so the next entry starts over.
    const bool cutShort = sequence.IsRunning();
    // All three routines are stopped before anything is given back, so none of them can wake later
    // and take the hero or the menus again.
    sequence.Stop();
    fade.Stop();
    afterStart.Stop();
    lines.Abandon();
    eyeListener.Release();
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
    if (cutShort) {
        HeroController(true);
        Menus(true);
    }
    lightHold.Release();
    selectHold.Release();
    doorHold.Release();
}
