#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleCollisionReceiver.h"
#include "engine/tween/Tween.h"
#include "puzzles/rooms/potion/PotionFill.h"

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
class PipesController;
class PotionPuzzleController;

// A potion flask under a board's pipes: the water that hits it raises its liquid, which drains
// when the flow stops; full, with its pipes joined, it tells the room once.
class PotionContainer final : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    engine::Ref<PotionPuzzleController> controller;
    engine::Ref<PipesController> pipes;
    engine::Ref<engine::ParticleSystem> evaporationParticles;
    int puzzleNumber = 1;     // the board, 1 to 3
    int subsectionNumber = 1; // the flask's place on it
    float animationDuration = 1.0f;
    engine::Ref<engine::Object> filledLiquidTransform; // the liquid picture, placed at the full level
    float animationHeight = 1.0f;
    int collisionCountToFinished = PotionFill::DefaultCountToFinished;

    void OnParticleCollision(engine::Object& other) override;

    int CurrentCollisionCount() const { return fill.Count(); }
    bool Finished() const { return fill.Finished(); }
    bool Restarted() const { return fill.Restarted(); }
    float Fps() const { return fps; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PlaceLiquid();

    PotionFill fill;
    engine::Vector3 startPosition;
    engine::Vector3 finishedPosition;
    float frameTime = 0.0f; // of the last frame; none before the first
    float fps = 0.0f;
    engine::Tween drain;
};
