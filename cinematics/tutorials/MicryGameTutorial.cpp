/*
 * Runs the chameleon's hide-and-seek as a chain of short routines that share one slot. Opening
 * fades, speaks three lines, hides the chameleon and sends Zad along path 0; after that the scene
 * drives the search, calling FollowPath for an empty spot and FoundCameleon for the right one. The
 * searching flag joins these steps: it is set once the opening fade is over, stays set while Zad
 * walks with no routine running, and is cleared by GiveEverythingBack, which restores controls,
 * camera, menus and the chameleon's schedule.
 */
#include "cinematics/tutorials/MicryGameTutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/helpers/MicryTransparentController.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <string>

namespace {

void Fade(bool cover) {
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) cover ? fader->FadeIn(1.0f) : fader->FadeOut(1.0f);
}

void InteractionCamera(bool on) {
    if (HeroBody* hero = HeroBody::Current())
        if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(on);
}

// A null picture means hide, so the same call both opens and closes the bubble over the hero's
// head.
void HeadBubble(const std::shared_ptr<engine::Sprite>& picture) {
    if (HeroHint* hint = HeroHint::Current()) picture ? hint->ShowDialog(picture, true) : hint->HideDialog();
}

void Surprise() {
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
}

} // namespace

void MicryGameTutorial::StartTutorial() {
    // IsRunning also counts the search, so a second start is refused even between two steps, when
    // Zad is walking and the slot is idle.
    if (IsRunning()) return;
    engine::Log::Info("The chameleon's hide-and-seek tutorial starts", &GetObject());
    sequence = StartRoutine(Opening());
}

// The bubble is taken by value so that the routine keeps the sprite alive across its wait. The key
// is a bare pointer and must outlive the routine, which the string literals passed by Opening do.
engine::Routine MicryGameTutorial::Say(const char* key, std::shared_ptr<engine::Sprite> bubble) {
    NPCMainController* micry = micryController.Get();
    NPC_DialogsSystem* talk = micry ? micry->dialog.Get() : nullptr;
    if (talk) talk->DisplayConversationBubble(bubble);
    const ScriptLine line{micryHeadSprite, micry ? micry->idName : std::string(), key};
    co_await lines.Confirmed(line, 1.0f, 0.0f);
    // Looked up again and not reused from above: the chameleon may have gone away while the line
    // waited for its confirmation.
    if (NPCMainController* still = micryController.Get())
        if (NPC_DialogsSystem* bubbles = still->dialog.Get()) bubbles->HideConversationBubble();
}

engine::Routine MicryGameTutorial::Opening() {
    if (NPCMainController* micry = micryController.Get()) micry->IsOnCinematicRoutine(true);
    hold.Hold();
    Fade(true);
    co_await engine::WaitForSeconds{2.0f};
    Fade(false);
    co_await engine::WaitForSeconds{1.0f};

    // The hold covers just the fade. From here the hero is stopped by switching off his
    // interaction and control directly, and GiveEverythingBack is what undoes that.
    hold.Release();
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    if (HeroControl* hero = HeroControl::Current()) {
        hero->DisablePlayerInteraction();
        hero->SetEnabled(false);
    }
    searching = true;
    // Each search path is told to move Zad before the first one is followed; empty entries in the
    // list are skipped.
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement())
            for (const engine::Ref<WayPoint>& path : ZadPaths)
                if (WayPoint* walk = path.Get()) walk->SetTarget(*mover);
    if (NPCMainController* micry = micryController.Get())
        if (NPC_Behaviours* schedule = micry->Behaviours()) schedule->PauseBehaviours();
    InteractionCamera(true);

    co_await Say("Chameleon_HideAndSeekTutorial_01", dialogue_01);
    co_await Say("Chameleon_HideAndSeekTutorial_02", dialogue_01);
    co_await Say("Chameleon_HideAndSeekTutorial_03", dialogue_02);

    if (MicryTransparentController* seeThrough = micryGameController.Get()) seeThrough->TurnMicryInvisible();
    Surprise();
    co_await engine::WaitForSeconds{0.5f};
    if (NavigationWaypoint* hide = micryWaypoint.Get()) hide->FollowPath();
    co_await engine::WaitForSeconds{3.0f};
    // This is the one leg the tutorial picks itself; the later ones take their index from the
    // scene.
    StartPath(0);
}

// Valid indexes run from 0 to one less than the number of paths: with three paths, 2 walks, while
// 3 and -1 log a warning and leave Zad where he stands. The size is cast to int so that a negative
// index compares as negative.
void MicryGameTutorial::StartPath(int index) {
    if (index < 0 || index >= static_cast<int>(ZadPaths.size())) {
        engine::Log::Warning("The hide-and-seek tutorial has no path " + std::to_string(index), &GetObject());
        return;
    }
    if (WayPoint* walk = ZadPaths[static_cast<std::size_t>(index)].Get()) {
        walk->ResetPath();
        walk->FollowPath();
    }
}

// Reports from a hiding spot count only during the search, so one that comes before the opening
// has got that far, or after the end, starts nothing.
void MicryGameTutorial::FollowPath(int indexPath) {
    if (!searching) return;
    sequence = StartRoutine(SearchStep(indexPath));
}

// Zad stands for four seconds at an empty spot, two before the symbol and two under it, and then
// walks on.
engine::Routine MicryGameTutorial::SearchStep(int indexPath) {
    co_await engine::WaitForSeconds{2.0f};
    HeadBubble(notFoundSymbol);
    co_await engine::WaitForSeconds{2.0f};
    HeadBubble(nullptr);
    StartPath(indexPath);
}

void MicryGameTutorial::FoundCameleon() {
    // Recorded before any wait: a scene left during the finish keeps the tutorial done.
    SaveData::current().tutorialCameleonComplete = 1;
    engine::Log::Info("Zad finds the chameleon; the hide-and-seek tutorial is done", &GetObject());
    sequence = StartRoutine(Finish());
}

engine::Routine MicryGameTutorial::Finish() {
    HeadBubble(foundSymbol);
    co_await engine::WaitForSeconds{2.0f};
    HeadBubble(nullptr);
    Surprise();
    if (MicryTransparentController* seeThrough = micryGameController.Get()) seeThrough->TurnMicryVisible();
    co_await engine::WaitForSeconds{1.0f};
    GiveEverythingBack();
    // The controls are already back during this last second, but the routine still counts as
    // running, so a new start is refused until it is over.
    co_await engine::WaitForSeconds{1.0f};
}

void MicryGameTutorial::GiveEverythingBack() {
    // The flag is cleared first and guards the whole method, so leaving the scene after a normal
    // finish does not hand everything back a second time.
    if (!searching) return;
    searching = false;
    InteractionCamera(false);
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetEnabled(true);
        hero->EnablePlayerInteraction();
    }
    // Pause and bag come back, and the chameleon's day goes on: the tutorial left them off for good.
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    if (NPCMainController* micry = micryController.Get()) {
        micry->IsOnCinematicRoutine(false);
        if (NPC_Behaviours* schedule = micry->Behaviours()) schedule->ResumeBehaviours();
    }
}

// The hold is released for a scene left during the opening fade, the head bubble is hidden for one
// left during a search step, and the last call covers one left while searching.
void MicryGameTutorial::OnDeactivate() {
    lines.Abandon();
    hold.Release();
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
    GiveEverythingBack();
}
