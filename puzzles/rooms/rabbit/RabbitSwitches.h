#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Animator;
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine
class RabbitPuzzleController;

// A floor switch of the rabbit room: down, and its bulb lit, while the hero (or his clone) stands on
// it or an item dropped from the bag lies on it.
class RabbitSwitches final : public engine::Component {
public:
    static constexpr int DroppedItemsLayer = 17;

    std::shared_ptr<engine::Sprite> idleSprite;
    std::shared_ptr<engine::Sprite> pushedSprite;
    engine::Ref<RabbitPuzzleController> controller;
    engine::Ref<engine::Animator> bulbToActivate;
    engine::Ref<engine::SpriteRenderer> renderer;
    bool isActive = false;
    bool hasBeenHighlighted = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;

private:
    void Pressed(engine::Collider2D& other);
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) const;
};
