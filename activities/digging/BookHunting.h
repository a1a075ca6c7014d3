#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

class ItemData;
namespace engine {
class SpriteRenderer;
}

// A hidden-book digging spot: its book's record is made when the spot first wakes; once the glass has
// revealed it, the hero is lent the shovel while he stands on it, and the book goes into the bag when
// the hole is finished. A spot whose book was taken stays dug.
class BookHunting final : public engine::Component {
public:
    int bookID = 0;
    std::shared_ptr<ItemData> bookItem;
    engine::Ref<engine::SpriteRenderer> mark; // the scratched ground; may be none
    bool alreadyDone = false;
    bool alreadyDiscovered = false;
    static constexpr float revealHoldSeconds = 2.0f;

    // Nothing when the bag refuses the book; otherwise the spot is done and the shovel taken away.
    void HoleFinished();
    // Shows the hidden spot on the ground for good, holding the hero a moment; once only.
    void RevealSpot();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void ShowDone();
    void ShowOnGround();
    void Hide();
    engine::Routine Reveal();

    engine::RoutineSlot revealing;
    HeroHold hold{"bookhunting"};
};
