#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include "puzzles/boards/turaco/TuracoRules.h"
#include <memory>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class PointerInteractuable;
class TuracoMovement;

// A token on a turaco board: the start the bird sets off from, a direction token that turns it a
// quarter turn (its way flipped by a click) or the final token it must land on.
class TuracoPuzzleToken final : public engine::Component {
public:
    bool isStartToken = false;
    bool isFinalToken = false;
    bool changeDirectionClockWise = true;
    Enums::Direction direction = Enums::Direction::Right; // the bird's heading from a start token
    engine::Ref<TuracoMovement> turaco;
    std::shared_ptr<engine::Sprite> normalSpriteLeft;
    std::shared_ptr<engine::Sprite> normalSpriteRight;
    std::shared_ptr<engine::Sprite> blueSpriteLeft;
    std::shared_ptr<engine::Sprite> blueSpriteRight;
    engine::Ref<PointerInteractuable> pointerInteractuable;
    engine::Ref<engine::SpriteRenderer> renderer;
    bool canCheckPointer = false;
    bool defaultDirection = true;

    // The start token's click: the bird sets off, while it is not in the air already.
    void StartTuraco();
    // A direction token's click: its turn flips.
    void ChangeDirection();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    bool BirdShown() const;
    void ShowNormal(bool clockWise);
    void ShowBlue();

    TuracoTokenTurn turn;
};
