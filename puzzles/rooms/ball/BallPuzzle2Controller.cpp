/*
 * Leads the hero through the ball room's phases, showing one phase object at a time. BallStages
 * decides which phase comes next and when the room is solved, while this component carries out the
 * change: freeze the hero, fade in the fog, swap phases, fade out and hand over any reward. Saved
 * progress decides what OnStart shows.
 */
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

} // namespace

void BallPuzzle2Controller::OnStart() {
    heroRoutine = StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    stages = BallStages(static_cast<int>(puzzlesPhases.size()), currentPuzzleIndex);
    // No phase has index -1, so this hides them all until the saved state is known.
    ShowOnly(-1);
    const bool solved = save && save->CheckPuzzleStatus();
    if (solved) {
        engine::Log::Info("Puzzle Completed");
        const bool taken = save->CheckItemStatus();
        Show(item, !taken);
        // Solved with the item still waiting restores the solved stage. Once the item is taken,
        // the code falls through to Restore(false) like an unsolved room, and finishing again then
        // pays the coin.
        if (!taken) {
            if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
            currentPuzzleIndex = stages.Restore(true);
            ShowOnly(currentPuzzleIndex);
            return;
        }
    }
    ShowOnly(stages.Restore(false));
}

// The hero is looked up after a delay. If none is found by then, ChangePhase tries again when it
// needs one.
engine::Routine BallPuzzle2Controller::TakeHero() {
    co_await engine::WaitForSeconds{HeroDelay};
    FindHero();
}

void BallPuzzle2Controller::FindHero() {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : nullptr;
    if (!hero) hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
}

void BallPuzzle2Controller::ShowOnly(int index) const {
    for (int i = 0; i < static_cast<int>(puzzlesPhases.size()); ++i)
        Show(puzzlesPhases[static_cast<std::size_t>(i)], i == index);
}

void BallPuzzle2Controller::NextPuzzlePhase() {
    // A refused step changes nothing: neither the index nor the flag is touched and no fade
    // starts.
    if (!stages.Next()) return;
    currentPuzzleIndex = stages.Current();
    isChangingPhase = true;
    nextPuzzleRoutine = StartRoutine(ChangePhase());
}

engine::Routine BallPuzzle2Controller::ChangePhase() {
    if (!player) FindHero();
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) {
        hero->DisablePlayerMovement();
        // Set only if a hero was really stopped, so OnDeactivate knows whether it has movement to
        // give back.
        heroFrozen = true;
    }
    FadeAll(1.0f);
    co_await engine::WaitForSeconds{FogWait};
    // The move and the phase swap come after FogWait, so they happen behind the fog. The hero
    // lands at this component's own position.
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr)
        hero->GetTransform().SetPosition(GetTransform().Position());
    const BallStages::AfterChange after = stages.FinishChange();
    ShowOnly(after.shown);
    FadeAll(0.0f);
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->EnablePlayerMovement();
    heroFrozen = false;
    isChangingPhase = false;
    SavePuzzleController* save = savePuzzleController.Get();
    if (after.solved) {
        // Read before the rewards are handled, so one answer picks both the object shown and the
        // word in the log.
        const bool taken = save && save->CheckItemStatus();
        Show(taken ? coin : item, true);
        if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
        if (save) save->savePuzzleCompleted();
        engine::Log::Info("Puzzle Completed");
        engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                          (taken ? "coin" : "item") + ")");
    }
    if (after.chest) Show(chest, true);
}

// Each image fades in its own routine and nobody waits for them; ChangePhase relies on FogWait
// alone for its timing.
void BallPuzzle2Controller::FadeAll(float target) {
    for (const engine::Ref<engine::ui::Image>& image : imageFog)
        StartRoutine(Fade(image, target));
}

engine::Routine BallPuzzle2Controller::Fade(engine::Ref<engine::ui::Image> image, float target) {
    // The image is looked up anew each frame, so the fade simply ends if it disappears.
    while (engine::ui::Image* fog = image.Get()) {
        engine::Color colour = fog->color;
        colour.a = FogStep(colour.a, target, engine::Time::DeltaTime());
        fog->color = colour;
        // This exact comparison ends the fade only when FogStep returns the target itself, so a
        // step that merely came close would keep the routine running.
        if (colour.a == target) co_return;
        co_await engine::NextFrame{};
    }
}

void BallPuzzle2Controller::saveItemColected() {
    if (SavePuzzleController* save = savePuzzleController.Get()) save->saveItemColected();
}

void BallPuzzle2Controller::OnDeactivate() {
    // Leaving mid-change must not leave the hero frozen.
    if (!heroFrozen) return;
    // Cleared before movement is given back, so a second deactivation does nothing.
    heroFrozen = false;
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->EnablePlayerMovement();
}
