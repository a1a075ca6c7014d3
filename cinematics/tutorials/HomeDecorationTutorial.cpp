#include "cinematics/tutorials/HomeDecorationTutorial.h"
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
#include <string>

namespace {

void HidePauseAndBag() {
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
}

Movement* HeroMover() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->Movement() : nullptr;
}

} // namespace

void HomeDecorationTutorial::OnStart() {
    HubStory* hub = HubStory::Current();
    // Everything hangs on this story flag: when it is off, or there is no story hub, the component
    // does nothing and takes no hold on the hero.
    if (!hub || !hub->GetIsTutorialHomeDecorActive()) return;
    hold.TakeOver();
    arrival = StartRoutine(Arrival());
}

engine::Routine HomeDecorationTutorial::Arrival() {
    HidePauseAndBag();
    co_await engine::WaitForSeconds{arrivalSeconds};
    hold.Release();
    // Has to be set before the walk is started below, because ZadArrived turns away calls made
    // while it is false, including the direct one for a missing path.
    arrived = true;
    HidePauseAndBag();
    engine::Log::Info("Decoration tutorial: the mouse comes in", &GetObject());
    if (HeroControl* hero = HeroControl::Current()) {
        hero->StopInteracting();
        hero->DisablePlayerInteraction();
    }
    walk.Take(ZadSpeed);
    if (NPCController* mouse = mouseWifeNPC.Get()) {
        // Both speeds are set before either path is followed, so the two walk at the lesson's pace
        // from their first step.
        if (Movement* mover = mouse->movement.Get()) walk.Accompany(*mover, MouseSpeed);
        mouse->GetObject().SetActive(true);
    }
    if (WayPoint* in = pathEnterMouseWife.Get()) in->FollowPath();
    if (WayPoint* zad = pathZad.Get())
        walk.Lead(*zad);
    else
        ZadArrived();
    HidePauseAndBag();
}

void HomeDecorationTutorial::SetBubble(bool shown) {
    NPCController* mouse = mouseWifeNPC.Get();
    ActiveQuestIndicador* bubble = mouse ? mouse->EmotionsBubble.Get() : nullptr;
    if (!bubble) return;
    engine::Transform& root = bubble->GetObject().transform;
    // Switches the first two children at most and accepts a bubble with fewer. Hiding also clears
    // the picture, so it must be set again on showing, as is done here.
    for (int child = 0; child < 2 && child < root.ChildCount(); ++child)
        root.GetChild(child)->GetObject().SetActive(shown);
    if (engine::SpriteRenderer* item = bubble->reactionContainer.Get())
        item->sprite = shown ? tableHomeDecoration : nullptr;
}

engine::Routine HomeDecorationTutorial::Say(int line, float after) {
    const std::shared_ptr<engine::Sprite> bubbles[] = {dialogue_01, dialogue_02, dialogue_03, dialogue_04,
                                                       dialogue_05};
    NPCController* mouse = mouseWifeNPC.Get();
    if (mouse) mouse->ShowDialog(bubbles[line - 1]);
    const ScriptLine said{headMouseWifeSprite, SpeakerId, "Mouse_HomeDecoTutorial_0" + std::to_string(line)};
    co_await lines.Confirmed(said, LineBefore, after);
    // Looked up again, as the mouse may have gone while the player was reading.
    if (NPCController* still = mouseWifeNPC.Get()) still->HideDialog();
}

void HomeDecorationTutorial::ZadArrived() {
    // Refused before the arrival is done, while he decorates and while a talk is running, so a
    // repeated end of the path does not start the lines over. The talk has a slot apart from
    // Arrival, which may call this from inside.
    if (!arrived || decorating || talk.IsRunning()) return;
    talk = StartRoutine(Explanation());
}

engine::Routine HomeDecorationTutorial::Explanation() {
    if (engine::Object* wall = invisibleWall.Get()) wall->SetActive(true);
    HidePauseAndBag();
    SetBubble(true);
    if (NPCController* mouse = mouseWifeNPC.Get()) mouse->StartTalking();
    for (int line = 1; line <= 3; ++line)
        co_await Say(line, CinematicLines::AfterConfirmedSeconds);
    SetBubble(false);
    if (NPCController* mouse = mouseWifeNPC.Get()) mouse->StopTalking();
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    walk.End();
    // Zad stands where he is while he decorates, but can use the strip and talk.
    if (Movement* mover = HeroMover()) mover->SetEnabled(false);
    if (HeroControl* hero = HeroControl::Current()) hero->EnablePlayerInteraction();
    // Set before the subscription, since EndTutorial drops the event while this is false. It is
    // also set after the last wait, so Explanation has nothing left to do when Closing takes over
    // its slot.
    decorating = true;
    if (HubStory* story = HubStory::Current())
        ended = story->GetTutorialHomeDecorationEnded().Subscribe([this] { EndTutorial(); });
    engine::Log::Info("Decoration tutorial: Zad places his furniture", &GetObject());
}

void HomeDecorationTutorial::EndTutorial() {
    if (!decorating) return;
    // Handled once: the subscription goes before anything else happens.
    ended.Release();
    decorating = false;
    if (engine::Object* wall = invisibleWall.Get()) wall->SetActive(false);
    // Held from here until MouseExitScene, which takes the hold as its sign that the closing stage
    // has been reached.
    endHold.Hold();
    if (HeroControl* hero = HeroControl::Current()) hero->DisablePlayerInteraction();
    talk = StartRoutine(Closing());
}

engine::Routine HomeDecorationTutorial::Closing() {
    co_await engine::WaitForSeconds{ClosingDelay};
    co_await Say(4, CinematicLines::AfterConfirmedSeconds);
    co_await Say(5, 0.0f);
    // Both speeds came back when the explanation ended; she walks out at her own.
    if (WayPoint* out = pathExitMouseWife.Get())
        out->FollowPath();
    else
        MouseExitScene();
}

void HomeDecorationTutorial::MouseExitScene() {
    // The hold test rejects a call that comes before the closing stage, and finished rejects a
    // second one after it.
    if (finished || !endHold.IsHeld()) return;
    finished = true;
    if (NPCController* mouse = mouseWifeNPC.Get()) mouse->GetObject().SetActive(false);
    if (Movement* mover = HeroMover()) mover->SetEnabled(true);
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(true);
    endHold.Release();
    if (HeroControl* hero = HeroControl::Current()) {
        hero->EnablePlayerInteraction();
        hero->SetIsInteractingWithNPC(false);
    }
    engine::Log::Info("Decoration tutorial: ended", &GetObject());
}

void HomeDecorationTutorial::OnDeactivate() {
    arrival.Stop();
    talk.Stop();
    ended.Release();
    lines.Abandon();
    walk.End();
    hold.Release();
    // A hold still in place means that EndTutorial took the hero's interaction and MouseExitScene
    // has not yet given it back, so that is done here.
    if (endHold.IsHeld()) {
        endHold.Release();
        if (HeroControl* hero = HeroControl::Current()) hero->EnablePlayerInteraction();
    }
    if (decorating)
        if (Movement* mover = HeroMover()) mover->SetEnabled(true);
}
