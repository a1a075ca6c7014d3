#include "cinematics/tutorials/HanzoTutorialTreasures.h"
#include "activities/digging/BookHunting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "player/tools/MagnifyingGlass.h"
#include <algorithm>

namespace {

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void HanzoTutorialTreasures::OnStart() {
    // The older villager's reward of the treasure-hunt lesson raises this.
    if (HubStory* hub = HubStory::Current())
        treasureHuntEvent = hub->GetTutorialTreasureHunt().Subscribe([this] {
            // The saved flag is tested here and not in ActivateTutorial, so a direct call to that
            // method starts the lesson even when it has been seen before.
            if (SaveData::current().HanzoBooksTutorial == 0) ActivateTutorial();
        });
}

void HanzoTutorialTreasures::ActivateTutorial() {
    if (running) return;
    running = true;
    // Saved at the start, not the end: a lesson that is interrupted is not started again by the
    // event.
    SaveData::current().HanzoBooksTutorial = 1;
    hold.Hold(StartKey);
    Menus(false);
    SetActive(treasureSpotIcon, true);
    if (HeroControl* control = HeroControl::Current()) {
        // The speed has to be read before it is replaced, since Finish restores it from here.
        // Clearing the direction before control is switched off keeps a held walk key from
        // carrying him on.
        initialSpeedPlayer = control->GetIniSpeed();
        control->SetNormalSpeed(heroSpeed);
        control->MovementDirection(engine::Vector2{});
        control->SetEnabled(false);
        control->DisablePlayerInteraction();
    }
    if (engine::Object* puppet = HanzoPuppetNPC.Get())
        if (Movement* walker = puppet->GetComponent<Movement>()) {
            initialSpeedNpc = walker->Velocity();
            walker->Velocity(puppetSpeed);
        }
    if (!newHanzoController)
        if (engine::Object* hanzo = GetRuntime().Find(SpeakerId))
            newHanzoController = engine::Ref<NPCMainController>(hanzo->GetComponent<NPCMainController>());
    // Subscribed before WalkIn sets Zad on the path, so that even a very short walk cannot end
    // unheard.
    if (WayPoint* path = ZadPath.Get())
        zadArrived = path->WayPointFinished.Subscribe([this] { ZadArrivedFirstPath(); });
    sequence = StartRoutine(WalkIn());
    engine::Log::Info("Hanzo's book lesson begins", &GetObject());
}

engine::Routine HanzoTutorialTreasures::WalkIn() {
    if (NPCMainController* hanzo = newHanzoController.Get()) {
        hanzo->IsOnCinematicRoutine(true);
        hanzo->InterruptInteraction();
    }
    if (UIFader* fader = Fader()) fader->FadeIn(1.0f);
    co_await engine::WaitForSeconds{3.0f};
    if (NPCMainController* hanzo = newHanzoController.Get()) {
        if (NPC_Behaviours* schedule = hanzo->GetObject().GetComponent<NPC_Behaviours>())
            schedule->ChangeBehaviourSet(1, false);
        hanzo->GetObject().SetActive(false);
    }
    SetActive(HanzoPuppetNPC, true);
    if (UIFader* fader = Fader()) fader->FadeOut(1.0f);
    co_await engine::WaitForSeconds{0.5f};
    Menus(false);
    if (WayPoint* path = HanzoInitialPath.Get()) path->FollowPath();
    co_await engine::WaitForSeconds{1.0f};
    hold.Release();
    HeroBody* hero = HeroBody::Current();
    if (WayPoint* path = ZadPath.Get(); path && hero && hero->Movement()) {
        path->SetTarget(*hero->Movement());
        path->FollowPath();
    }
    co_await engine::WaitForSeconds{0.1f};
    if ((hero = HeroBody::Current()))
        if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(false);
    // Without a path for Zad the explanation starts where he stands.
    if (!ZadPath) ZadArrivedFirstPath();
}

void HanzoTutorialTreasures::ZadArrivedFirstPath() {
    // Once per lesson: a late end event of the path must not start the lines again.
    if (!running || explaining.IsRunning()) return;
    zadArrived.Release();
    explaining = StartRoutine(Explanation());
}

// Shows the bubble picture, speaks the line, waits for the player and hides the bubble again. The
// key and the sprite are taken by value and the line is a local, so they live in the coroutine for
// as long as the dialogue needs them. Without a bubble the line is still spoken.
engine::Routine HanzoTutorialTreasures::ConfirmedLine(std::string key,
                                                      std::shared_ptr<engine::Sprite> bubble) {
    if (engine::SpriteRenderer* shown = speechBubble.Get()) {
        shown->sprite = std::move(bubble);
        shown->GetObject().SetActive(true);
    }
    const ScriptLine line{headHanzoSprite, SpeakerId, std::move(key)};
    co_await lines.Confirmed(line, 0.2f, 0.0f);
    if (engine::SpriteRenderer* shown = speechBubble.Get()) shown->GetObject().SetActive(false);
}

engine::Routine HanzoTutorialTreasures::Explanation() {
    explainHold.Hold(ExplainKey);
    // A villager's talk that called the lesson may have given the menus back meanwhile.
    Menus(false);
    engine::Log::Info("Hanzo explains the hidden books", &GetObject());
    co_await ConfirmedLine("Turtle_BookTutorial_01", dialog1);
    co_await ConfirmedLine("Turtle_BookTutorial_02", dialog3);
    co_await ConfirmedLine("Turtle_BookTutorial_03", dialog3);
    co_await ConfirmedLine("Turtle_BookTutorial_04", dialog2);
    // This picture is set outside ConfirmedLine, so it stays up while the glass appears and
    // glides, until the next line replaces it.
    if (engine::SpriteRenderer* shown = speechBubble.Get()) {
        shown->sprite = glassSprite;
        shown->GetObject().SetActive(true);
    }
    co_await engine::WaitForSeconds{1.0f};

    const engine::Object* puppet = HanzoPuppetNPC.Get();
    const engine::Vector3 hand = puppet ? puppet->transform.Position() : GetTransform().Position();
    if (engine::Object* made = GetRuntime().Instantiate(glassTemplate, hand)) {
        glass = engine::Ref<engine::Object>(made);
        // Only moved as told here.
        if (MagnifyingGlass* lens = made->GetComponent<MagnifyingGlass>()) lens->SetEnabled(false);
    }
    co_await engine::WaitForSeconds{3.0f};

    if (engine::Object* moving = glass.Get()) {
        const engine::Vector3 start = moving->transform.Position();
        // Without a book spot the end equals the start and the glass hovers where it is.
        const engine::Vector3 end = bookSpot ? bookSpot->GetTransform().Position() : start;
        float elapsed = 0.0f;
        while (elapsed < glideSeconds) {
            co_await engine::NextFrame{};
            // The position follows the elapsed time, not the frame count. After 0.25 seconds the
            // glass is a quarter of the way along, and a last frame that reaches 1.02 is cut to
            // 1.0, which puts it exactly on the spot. The reference is read anew each frame, so a
            // glass destroyed on the way ends the movement without an error.
            elapsed += engine::Time::DeltaTime();
            if (engine::Object* g = glass.Get())
                g->transform.SetPosition(
                    engine::Vector3::Lerp(start, end, std::min(elapsed / glideSeconds, 1.0f)));
        }
    }
    co_await engine::WaitForSeconds{2.0f};
    if (BookHunting* spot = bookSpot.Get()) spot->RevealSpot();
    co_await ConfirmedLine("Turtle_BookTutorial_05", dialog4);
    co_await ConfirmedLine("Turtle_BookTutorial_06", dialog3);
    if (engine::Object* g = glass.Get()) GetRuntime().Destroy(*g);
    glass.Reset();
    co_await engine::WaitForSeconds{1.0f};
    if (engine::SpriteRenderer* shown = speechBubble.Get()) shown->GetObject().SetActive(false);
    co_await engine::WaitForSeconds{1.0f};
    if (WayPoint* path = HanzoExitPath.Get()) path->FollowPath();
    co_await engine::WaitForSeconds{exitWalkSeconds};
    if (WayPoint* path = HanzoExitPath.Get()) path->StopPathPath();
    Finish();
}

void HanzoTutorialTreasures::Finish() {
    // Both Explanation and OnDeactivate end up here, and the flag lets the first call through
    // alone. A deactivation when no lesson is on therefore leaves the hero and the menus
    // untouched.
    if (!running) return;
    running = false;
    SetActive(HanzoPuppetNPC, false);
    if (HeroControl* control = HeroControl::Current()) {
        control->SetNormalSpeed(initialSpeedPlayer > 0.0f ? initialSpeedPlayer : control->GetIniSpeed());
        control->SetEnabled(true);
        control->EnablePlayerInteraction();
    }
    // WalkIn normally releases this hold earlier; it is released here too for a lesson stopped
    // before that point.
    hold.Release();
    explainHold.Release();
    Menus(true);
    engine::Log::Info("Hanzo's book lesson ended", &GetObject());
}

void HanzoTutorialTreasures::OnDeactivate() {
    // The routines stop before anything they use is taken away, so neither can resume on a
    // destroyed glass or start another line. Finish comes last, once nothing is left that could
    // take the hero again.
    sequence.Stop();
    explaining.Stop();
    lines.Abandon();
    if (engine::SpriteRenderer* shown = speechBubble.Get()) shown->GetObject().SetActive(false);
    zadArrived.Release();
    if (engine::Object* g = glass.Get()) GetRuntime().Destroy(*g);
    glass.Reset();
    Finish();
}
