#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine
class CollisionListener;
class SirkaPuzzleController;

// A floor button of the Sirka room: stepped on, it lights the torch it was paired with.
class SirkaButtonController final : public engine::Component {
public:
    engine::Ref<CollisionListener> PlayerIn;
    engine::Ref<engine::SpriteRenderer> butonRenderer;
    engine::Ref<engine::SpriteRenderer> hintRenderer;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    engine::Ref<SirkaPuzzleController> manager;
    int index = 0;
    bool isItBigPuzzle = false;
    bool canDoStuff = true;
    bool IsOn = false;

    void TurnOn(engine::Collider2D& other);
    // Off shows the button released; else pressed.
    void ChangeButon(bool off);
    void DeactiativateButons() { canDoStuff = false; }
    void TurnOff(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    engine::Subscription entered;
};
