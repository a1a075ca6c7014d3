#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/merlin/SwitchToggle.h"
#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine
class TweenUtilities;

// A floor switch of the Merlin room: every fresh step onto it moves its walls to their other place.
class SwitchMerlinPuzzle final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> renderer; // the switch's own when unset
    std::shared_ptr<engine::Sprite> spriteIdle;
    std::shared_ptr<engine::Sprite> spriteActivated;
    std::vector<engine::Ref<TweenUtilities>> walls;
    SwitchToggle state;

protected:
    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
