/*
 * Opens the room on its first or reward phase and moves the pair between phases under fog.
 * OpenPhase checks the requested index with MerlinPhases before it starts the LoadPhase routine,
 * which then reads the start lists without checking again. loadsRunning counts the loads in
 * progress, so OnDeactivate knows whether the hero's movement is still to be given back. OnStart
 * makes the fade slots, so it has to run before a load can show any fog.
 */
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "puzzles/rooms/merlin/MerlinPhases.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

void MerlinPuzzleController::TakeHero() {
    HeroBody* hero = HeroBody::Current();
    // Empty when there is no hero; LoadPhase then tries again at its start.
    player = hero ? &hero->GetObject() : nullptr;
}

void MerlinPuzzleController::OnStart() {
    TakeHero();
    startRoutine = StartRoutine(StartHold());
    if (engine::Object* probe = raycastZad.Get(); probe && player) {
        // The probe is hung on the hero at zero offset, so it follows him without any code per
        // step.
        probe->transform.SetParent(&player->transform);
        probe->transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    SavePuzzleController* save = savePuzzleController.Get();
    if (const int floor = TowerRoomStart::BeginOrResume(save); floor >= 0) floorOnEntry = floor;
    // Phase 0 is the ground state; a solved room overrides it below.
    ShowOnly(0);
    if (save && save->CheckPuzzleStatus()) {
        engine::Log::Info("Puzzle Completed");
        // With the item already taken the room stays on phase 0 with the double and the coin;
        // otherwise it opens on phase 3 with the item and no double.
        const MerlinPhases::Opening opening = MerlinPhases::Open(true, ItemTaken());
        TowerRoomStart::Show(darkZad, opening.doubleShown);
        // A room with fewer phases than the reward index keeps phase 0 on screen instead of hiding
        // everything.
        if (static_cast<std::size_t>(opening.phase) < phases.size()) ShowOnly(opening.phase);
        TowerRoomStart::Show(item, opening.itemShown);
        TowerRoomStart::Show(coin, opening.coinShown);
    }
    fadeRoutine.clear();
    for (std::size_t i = 0; i < imageFog.size(); ++i)
        fadeRoutine.push_back(std::make_unique<engine::RoutineSlot>());
}

engine::Routine MerlinPuzzleController::StartHold() {
    // Without a hero nothing is held, yet the release below still runs.
    if (player) hold.Hold();
    co_await engine::WaitForSeconds{StartHoldSeconds};
    hold.Release();
}

void MerlinPuzzleController::OnDeactivate() {
    if (engine::Object* probe = raycastZad.Get()) {
        // Detached from the hero first, then destroyed unless that is already queued.
        probe->transform.SetParent(nullptr);
        if (!probe->IsDestroyQueued()) GetRuntime().Destroy(*probe);
    }
    hold.Release();
    // A load cut short by leaving the room still gives Zad his movement back.
    if (loadsRunning > 0) {
        loadsRunning = 0;
        if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr)
            hero->EnablePlayerMovement();
    }
}

void MerlinPuzzleController::ShowOnly(int phase) const {
    // Hides all before showing one, so an index outside the list leaves no phase visible.
    for (std::size_t i = 0; i < phases.size(); ++i)
        TowerRoomStart::Show(phases[i], false);
    if (phase >= 0 && static_cast<std::size_t>(phase) < phases.size())
        TowerRoomStart::Show(phases[static_cast<std::size_t>(phase)], true);
}

void MerlinPuzzleController::OpenPhase(int phaseIndex) {
    const MerlinPhases::Load load =
        MerlinPhases::LoadPhase(phaseIndex, zadStartPos.size(), darkZadStartPos.size(), phases.size());
    // Refused before anything is touched: the double stays visible, the hero keeps his movement
    // and no fog starts.
    if (!load.valid) {
        engine::Log::Error("Merlin room: no phase " + std::to_string(phaseIndex) + " to load (" +
                           std::to_string(phases.size()) + " phases)");
        return;
    }
    // A load already under way goes on: the two run side by side.
    nextPhaseRoutine = StartRoutine(LoadPhase(phaseIndex));
}

engine::Routine MerlinPuzzleController::LoadPhase(int phase) {
    const MerlinPhases::Load load =
        MerlinPhases::LoadPhase(phase, zadStartPos.size(), darkZadStartPos.size(), phases.size());
    engine::Log::Info("Merlin room: loading phase " + std::to_string(phase));
    // The double disappears at once, ahead of the fog, and is moved while hidden.
    TowerRoomStart::Show(darkZad, false);
    // Raised before the movement is taken, so a load cut off during the fog wait is still counted
    // in OnDeactivate.
    ++loadsRunning;
    if (!player) TakeHero();
    if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr) hero->DisablePlayerMovement();
    FadeAll(1.0f);
    co_await engine::WaitForSeconds{FogSeconds};
    const auto at = static_cast<std::size_t>(phase);
    if (HeroBody* hero = player ? HeroBody::On(*player.Get()) : nullptr)
        hero->GetTransform().SetPosition(zadStartPos[at]);
    if (engine::Object* twin = darkZad.Get()) twin->transform.SetPosition(darkZadStartPos[at]);
    // True for the reward phase alone, so reaching it is what marks the room solved.
    if (load.saves)
        if (SavePuzzleController* save = savePuzzleController.Get()) {
            save->savePuzzleCompleted();
            engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": solved");
        }
    ShowOnly(phase);
    FadeAll(0.0f);
    // Comes back at the new start position, except in the reward phase, which has no double.
    TowerRoomStart::Show(darkZad, load.doubleShown);
    if (loadsRunning > 0) --loadsRunning;
    if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr) hero->EnablePlayerMovement();
    engine::Log::Info("Merlin room: phase " + std::to_string(phase));
}

void MerlinPuzzleController::FadeAll(float target) {
    // Each image has a slot of its own, so the fades run at the same time.
    for (std::size_t i = 0; i < imageFog.size() && i < fadeRoutine.size(); ++i)
        *fadeRoutine[i] = StartRoutine(Fade(imageFog[i], target));
}

engine::Routine MerlinPuzzleController::Fade(engine::Ref<engine::ui::Image> image, float target) {
    return TowerRoomStart::FadeFog(GetRuntime(), image, target);
}

bool MerlinPuzzleController::ItemTaken() {
    return TowerRoomStart::ItemTaken(savePuzzleController.Get(), floorOnEntry);
}
