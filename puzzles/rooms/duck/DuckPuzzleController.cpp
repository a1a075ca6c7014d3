/*
 * Runs the maze's scene around DuckMaze, which alone decides whether an exit is right. An exit
 * calls ChangeRoom, which steps the maze and sets the doors at once, then leaves the rest to the
 * fade: Cover darkens the screen, moves Zad to zadStartPos, dresses the room and starts Uncover.
 * PlaceHintAndWaterLillies reads the step from the maze, so the maze must have been stepped before
 * the cover ends. The saved status picks the state the room starts in.
 */
#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/movement/Movement.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// The offset is local to the hero, so it is set after the parenting.
void HangOn(engine::Object* effect, engine::Object& hero, engine::Vector3 at) {
    if (!effect) return;
    effect->transform.SetParent(&hero.transform, false);
    effect->transform.SetLocalPosition(at);
}

} // namespace

// The order is copied into the maze here, so later changes to dirToCompletePuzzle have no effect.
// Zad has to be found before PlaceHero and the effects use him; without a hero both are skipped.
void DuckPuzzleController::OnStart() {
    maze = DuckMaze(dirToCompletePuzzle);
    if (HeroBody* hero = HeroBody::Current()) zad = engine::Ref<engine::Object>(&hero->GetObject());
    PlaceHero();
    if (engine::Object* hero = zad.Get()) {
        HangOn(wave.Get(), *hero, {0.0f, 0.13f, 0.0f});
        HangOn(splashLeft ? &splashLeft->GetObject() : nullptr, *hero, {-0.4f, 0.2f, 0.0f});
        HangOn(splashRight ? &splashRight->GetObject() : nullptr, *hero, {0.4f, 0.2f, 0.0f});
    }
    SavePuzzleController* save = savePuzzleController.Get();
    if (HubWorld* hub = HubWorld::Current(); hub && save) hub->SetRoomSaveIndex(save->RoomIndex);
    // There are three ways to start. Puzzle done and item taken: the maze can be played again,
    // with the coin in place of the item. Puzzle done but item left: straight to the final room,
    // where the item waits. Not done, or no save controller: the first step.
    if (save && save->CheckPuzzleStatus()) {
        if (save->CheckItemStatus()) {
            FirstRoomState();
            SetActive(gateExitPuzzle, true);
            SetActive(item, false);
            SetActive(coin, true);
            return;
        }
        // Moves the maze past its last step, so that an exit taken from here on counts as Solved
        // and the dressing under the cover leads to the final room again.
        maze.ShowSolved();
        SetActive(roomPuzzle, false);
        SetActive(roomFinal, true);
        SetActive(item, true);
        SetActive(coin, false);
        return;
    }
    FirstRoomState();
    SetActive(gateExitPuzzle, true);
}

// Splashes run while Zad moves and stop when he stands still. Without a hero or his mover he
// counts as standing still.
void DuckPuzzleController::OnFrame() {
    engine::Object* hero = zad.Get();
    HeroBody* controller = hero ? HeroBody::On(*hero) : nullptr;
    const Movement* mover = controller ? controller->Movement() : nullptr;
    engine::ParticleSystem* left = splashLeft.Get();
    engine::ParticleSystem* right = splashRight.Get();
    if (!left || !right) return;
    if (mover && mover->IsMoving()) {
        // Play is called only if one side is not running, not on each frame of a walk; both are
        // then started together to keep the pair in step.
        if (!left->IsPlaying() || !right->IsPlaying()) {
            left->Play();
            right->Play();
        }
        return;
    }
    if (left->IsPlaying()) left->Stop();
    if (right->IsPlaying()) right->Stop();
}

void DuckPuzzleController::OnDeactivate() {
    // They hang on Zad, who outlives the maze.
    if (engine::Object* effect = wave.Get()) engine::Destroy(*effect);
    // The particle system's whole object goes, not just the component.
    if (engine::ParticleSystem* effect = splashLeft.Get()) engine::Destroy(effect->GetObject());
    if (engine::ParticleSystem* effect = splashRight.Get()) engine::Destroy(effect->GetObject());
}

// The maze goes back to step 0 before the dressing, which takes the hint and the lilies' goal from
// the current step.
void DuckPuzzleController::FirstRoomState() {
    maze.Restart();
    PlaceHintAndWaterLillies();
    SetActive(roomPuzzle, true);
    SetActive(roomFinal, false);
    SetActive(downDoorPuzzle, false);
}

void DuckPuzzleController::PlaceHero() const {
    if (engine::Object* hero = zad.Get()) hero->transform.SetPosition({zadStartPos.x, zadStartPos.y, 0.0f});
}

// The new position is only stored here; PlaceHero uses it once the screen is covered, so Zad is
// not seen to jump.
void DuckPuzzleController::ChangeRoom(engine::Vector2 newZadPos, SidesDuckPuzzle sideTrigger) {
    zadStartPos = newZadPos;
    // A fade under way is cut short: only the new one moves Zad.
    uncover.Stop();
    FadeImage(false);
    switch (maze.Exit(sideTrigger)) {
    case DuckMaze::Step::Solved:
        return;
    // The last right exit also lands here, not in Solved: with three exits in the order, the third
    // one returns Advanced. The door shown now is hidden again by ShowFinalRoom at the end of the
    // cover.
    case DuckMaze::Step::Advanced:
        SetActive(downDoorPuzzle, true);
        SetActive(gateExitPuzzle, false);
        return;
    case DuckMaze::Step::Wrong:
        engine::Log::Info("Wrong Path");
        SetActive(downDoorPuzzle, false);
        SetActive(gateExitPuzzle, true);
        return;
    }
}

engine::Vector2 DuckPuzzleController::MarkerOf(SidesDuckPuzzle side) const {
    switch (side) {
    case SidesDuckPuzzle::LEFT:
        return leftPos;
    case SidesDuckPuzzle::RIGHT:
        return rightPos;
    case SidesDuckPuzzle::DOWN:
        return downPos;
    case SidesDuckPuzzle::UP:
        return upPos;
    }
    // Reached only by a value outside the four named sides.
    return rightPos;
}

// Runs again after each exit taken once the maze is solved, since every cover ends in the
// dressing. Whatever is added here must therefore bear repeating.
void DuckPuzzleController::ShowFinalRoom() {
    if (SavePuzzleController* done = savePuzzleController.Get()) done->savePuzzleCompleted();
    SetActive(roomFinal, true);
    SetActive(roomPuzzle, false);
    SetActive(downDoorPuzzle, false);
    SetActive(gateExitPuzzle, true);
    for (const engine::Ref<engine::Object>& leaf : leaves)
        SetActive(leaf, false);
    SetActive(hint, false);
    SavePuzzleController* save = savePuzzleController.Get();
    // The item appears only while it has not been collected; without a save controller it is
    // shown.
    SetActive(item, !(save && save->CheckItemStatus()));
}

void DuckPuzzleController::PlaceHintAndWaterLillies() {
    // The completion does not wait on the room's dressing: a maze without lilies ends as well.
    const std::optional<SidesDuckPuzzle> side = maze.Hint();
    if (!side) {
        ShowFinalRoom();
        return;
    }
    const engine::Vector2 marker = MarkerOf(*side);
    if (engine::Object* shown = hint.Get()) shown->transform.SetLocalPosition({marker.x, marker.y, 0.0f});
    const DuckMaze::Box drift = DuckMaze::DriftOffset(*side);
    for (const engine::Ref<engine::Object>& leafRef : leaves) {
        engine::Object* leaf = leafRef.Get();
        TweenUtilities* tweens = leaf ? leaf->GetComponent<TweenUtilities>() : nullptr;
        // A leaf that is gone, has no TweenUtilities or has an empty tween list is left as it is,
        // and the others still drift.
        if (!tweens || tweens->tweens.empty()) continue;
        TweenSettings& drifting = tweens->tweens.front();
        drifting.tweenDuration = leavesDurationToReachDoor;
        // Each step reuses the same first tween, so the old drift is stopped before its start and
        // end are rewritten.
        drifting.StopTween();
        const engine::Vector3 from{engine::Random::Range(leafMinPos.x, leafMaxPos.x),
                                   engine::Random::Range(leafMinPos.y, leafMaxPos.y), 0.0f};
        drifting.initialValue = from;
        // Puts the lily at its new start right away instead of leaving it where the last drift
        // took it.
        leaf->transform.SetLocalPosition(from);
        const float dx = engine::Random::Range(drift.min.x, drift.max.x);
        const float dy = engine::Random::Range(drift.min.y, drift.max.y);
        // For an UP exit with its marker at (0, 4) the offsets are 0.2 to 0.7 across and 0 to 0.5
        // up, so the lily ends between (0.2, 4) and (0.7, 4.5).
        drifting.endValue = {marker.x + dx, marker.y + dy, 0.0f};
        tweens->TweenSingle(0);
    }
}

void DuckPuzzleController::FadeImage(bool fadeAway) {
    if (fadeAway)
        uncover = StartRoutine(Uncover());
    else
        cover = StartRoutine(Cover());
}

void DuckPuzzleController::SetCover(float alpha, bool shown) const {
    engine::ui::CanvasGroup* cover = canvasLoadingScreen.Get();
    if (!cover) return;
    cover->GetObject().SetActive(shown);
    cover->SetAlpha(alpha); // seconds, clamped by the cover to 0..1
}

engine::Routine DuckPuzzleController::Cover() {
    float timer = 0.0f;
    SetCover(0.0f, true);
    // The elapsed seconds are the alpha itself. With a transitionDuration of 2 the screen is
    // opaque after 1 second and stays so for another; full cover needs a duration of at least 1.
    while (timer <= transitionDuration) {
        SetCover(timer, true);
        timer += GetRuntime().GetTime().deltaTime;
        co_await engine::NextFrame{};
    }
    // Both steps belong between the two fades, while the cover hides the jump and the change of
    // the room.
    PlaceHero();
    PlaceHintAndWaterLillies();
    FadeImage(true);
}

engine::Routine DuckPuzzleController::Uncover() {
    // Counts down from the full duration, the mirror of Cover: with 2 seconds the screen stays
    // opaque for the first and clears during the second.
    float timer = transitionDuration;
    while (timer >= 0.0f) {
        SetCover(timer, true);
        timer -= GetRuntime().GetTime().deltaTime;
        co_await engine::NextFrame{};
    }
    // The loop's last alpha may still be a little above 0, so the cover is cleared and its object
    // switched off here.
    SetCover(0.0f, false);
}
