/*
 * Plays the parrot's hotel scene as one routine and finishes it from a separate call. Activation
 * starts the routine when the hub story asks for it; the routine hides the HUD, takes Zad's walk,
 * shows the puppet, speaks four lines and sends both walkers off. It does not wait for the walk:
 * ZadArrives does the ending, and it acts only while the walk is still taken. GiveBack is shared
 * by that ending and by OnDeactivate, so a scene left halfway gets its controls and cameras back
 * too.
 */
#include "cinematics/tutorials/HotelTutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(NPCController* npc, bool shown) {
    if (npc) npc->GetObject().SetActive(shown);
}

} // namespace

void HotelTutorial::OnActivate() {
    HubStory* story = HubStory::Current();
    if (story && story->GetShowHotelTutorialScene()) StartTutorial();
}

// A call made while the script is running is dropped, so two copies never talk over each other.
void HotelTutorial::StartTutorial() {
    if (running.IsRunning()) return;
    running = StartRoutine(Tutorial());
}

// A missing bubble or an index past its last child is ignored: with five children, index 5 changes
// nothing.
void HotelTutorial::SetBubbleChild(int index, bool shown) {
    engine::Object* bubble = parrotEmotionsBubble.Get();
    if (!bubble || index >= bubble->transform.ChildCount()) return;
    bubble->transform.GetChild(index)->GetObject().SetActive(shown);
}

void HotelTutorial::SetBubblePicture(const std::shared_ptr<engine::Sprite>& picture) {
    NPCController* puppet = parrotCinematic.Get();
    if (ActiveQuestIndicador* bubble = puppet ? puppet->EmotionsBubble.Get() : nullptr)
        if (engine::SpriteRenderer* image = bubble->dialogueImage.Get()) image->sprite = picture;
}

engine::Routine HotelTutorial::Tutorial() {
    co_await engine::WaitForSeconds{0.2f};
    engine::Log::Info("Hotel tutorial: the parrot explains the hotel", &GetObject());
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        SetShown(hud->GetJoystickCanvas(), false);
    }
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Right);
    if (HeroControl* control = HeroControl::Current()) {
        control->DisablePlayerInteraction();
        zadInitialSpeed = control->GetIniSpeed();
    }
    // Taken before the talk and not just before the exit: from here on, leaving the scene counts
    // as cut short even once the routine has ended.
    walk.Take(WalkSpeed);
    SetShown(parrotOriginal.Get(), false);
    SetShown(parrotCinematic.Get(), true);
    SetBubbleChild(0, false);
    SetBubbleChild(5, false);
    if (engine::Object* bubble = parrotEmotionsBubble.Get())
        bubble->transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
    // The x scale of -1 mirrors the puppet for the talk; it goes back to 1 just before she walks
    // off.
    if (NPCController* puppet = parrotCinematic.Get()) {
        puppet->GetObject().transform.SetPosition(puppetPlace);
        puppet->GetObject().transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    SetShown(leftSideCamera.Get(), true);
    co_await engine::WaitForSeconds{2.0f};

    SetShown(highlightConversationCam.Get(), true);
    co_await engine::WaitForSeconds{1.5f};

    const std::shared_ptr<engine::Sprite> pictures[] = {parrotDialogue1, parrotDialogue2};
    for (int pair = 0; pair < 2; ++pair) {
        SetBubblePicture(pictures[pair]);
        SetBubbleChild(5, true);
        if (NPCController* puppet = parrotCinematic.Get()) puppet->StartTalking();
        // Line numbers run on across the pairs: pair 0 gives keys ending in 01 and 02, and pair 1
        // gives 1 * 2 + 1 = 3 and 1 * 2 + 2 = 4, so 03 and 04.
        for (int line = 1; line <= 2; ++line) {
            // The second line of a pair opens over the first: the box stays open between them.
            const ScriptLine said{parrotHead, SpeakerId,
                                  "Parrot_HotelTutorial_0" + std::to_string(pair * 2 + line)};
            co_await lines.Polled(said, LineBefore);
        }
        SetBubbleChild(1, false);
        SetBubbleChild(5, false);
        if (NPCController* puppet = parrotCinematic.Get()) puppet->StopTalking();
        // The pause falls between the pairs; after the second one the box is closed at once.
        if (pair == 0) co_await engine::WaitForSeconds{1.5f};
    }
    lines.Close();
    SetShown(highlightConversationCam.Get(), false);
    co_await engine::WaitForSeconds{1.0f};

    if (NPCController* puppet = parrotCinematic.Get())
        puppet->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (WayPoint* parrotPath = parrotExitPath.Get()) parrotPath->FollowPath();
    if (WayPoint* zadPath = zadExitPath.Get())
        walk.Lead(*zadPath);
    else
        ZadArrives(); // no walk to wait for
}

// The walk being taken is the ticket to end the tutorial, so an arrival reported before the
// tutorial has begun changes nothing. The story flag is cleared here and not at the start, so a
// scene left earlier plays the tutorial again at its next activation. The two parrots are swapped
// last, after the end event.
void HotelTutorial::ZadArrives() {
    if (!walk.IsTaken()) return;
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    GiveBack();
    if (HubStory* story = HubStory::Current()) story->SetShowHotelTutorialScene(false);
    engine::Log::Info("Hotel tutorial: ended", &GetObject());
    eventWhenTutorialEnds.Invoke();
    SetShown(parrotCinematic.Get(), false);
    SetShown(parrotOriginal.Get(), true);
}

void HotelTutorial::GiveBack() {
    walk.End();
    if (HubHud* hud = HubHud::Current()) SetShown(hud->GetJoystickCanvas(), true);
    // Left off, the hero could not talk to anyone until some later hold emptied; the side view
    // would keep the camera away from him.
    if (HeroControl* control = HeroControl::Current()) control->EnablePlayerInteraction();
    SetShown(leftSideCamera.Get(), false);
    SetShown(highlightConversationCam.Get(), false);
}

void HotelTutorial::OnDeactivate() {
    // Read before the routine is stopped, because a stopped routine no longer counts as running.
    // The walk is asked as well, since the script is already over while Zad walks out.
    const bool cutShort = running.IsRunning() || walk.IsTaken();
    running.Stop();
    lines.Abandon();
    if (cutShort) GiveBack();
}
