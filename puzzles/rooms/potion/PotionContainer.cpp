/*
 * Turns particle hits into a rising liquid picture: a hit goes to the fill with the frame time
 * saved by OnFrame, and the resulting count sets the height. OnFrame also asks the fill whether
 * the flow has stopped and then starts the drain tween. The hit that completes the flask is passed
 * to the room controller and starts the steam.
 */
#include "puzzles/rooms/potion/PotionContainer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "puzzles/rooms/potion/PipesController.h"
#include "puzzles/rooms/potion/PotionPuzzleController.h"

void PotionContainer::OnCreate() {
    fill = PotionFill(collisionCountToFinished);
    if (engine::Object* picture = filledLiquidTransform.Get()) {
        engine::Transform* liquid = &picture->transform;
        // Read before the picture is moved, since its scene position is the full level; a height
        // of 1 puts the empty level 1 below it.
        finishedPosition = liquid->LocalPosition();
        startPosition = finishedPosition - engine::Vector3{0.0f, animationHeight, 0.0f};
        liquid->SetLocalPosition(startPosition);
    }
    fill.Restart();
}

void PotionContainer::OnFrame() {
    frameTime = engine::Time::DeltaTime();
    fps = frameTime > 0.0f ? 1.0f / frameTime : 0.0f;
    // True only in the frame the drain begins, so one tween is started rather than one per frame.
    if (!fill.Frame(engine::Time::GameTime())) return;
    if (engine::Object* liquid = filledLiquidTransform.Get()) {
        drain.Kill();
        drain = engine::Tweens::LocalMove(liquid->transform, startPosition, animationDuration).SetLink(*this);
    }
}

void PotionContainer::OnParticleCollision(engine::Object& /*other*/) {
    const bool joined = pipes && pipes->IsFullPathConnected();
    const bool full = fill.Hit(engine::Time::GameTime(), frameTime, joined);
    // The completing hit has already set Finished, so `full` lets its last placement through;
    // later hits leave the picture alone.
    if (!fill.Finished() || full) PlaceLiquid();
    if (!full) return;
    if (PotionPuzzleController* room = controller.Get()) room->LiquidInPotion(puzzleNumber, subsectionNumber);
    if (engine::ParticleSystem* steam = evaporationParticles.Get()) steam->Play();
}

void PotionContainer::PlaceLiquid() {
    engine::Object* liquid = filledLiquidTransform.Get();
    if (!liquid) return;
    drain.Kill(); // water again: the level follows the count, not a drain still running
    liquid->transform.SetLocalPosition(startPosition + (finishedPosition - startPosition) * fill.Level());
}
