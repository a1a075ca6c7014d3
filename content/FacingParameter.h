#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Animator;
}
class Movement;

// Tells a character's animator which way it faces, as the int "facing" (Down, Up or Side), so that
// its sprite tracks show the side view while it walks left or right; the mover mirrors that view
// for the left.
class FacingParameter final : public engine::Component {
public:
    static constexpr const char* Parameter = "facing";
    enum Facing { Down = 0, Up = 1, Side = 2 };

    engine::Ref<Movement> movement;
    engine::Ref<engine::Animator> animator;

    static int FacingOf(Enums::Direction direction);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;

private:
    void Show(Enums::Direction direction);

    engine::Subscription directionChanged;
};
