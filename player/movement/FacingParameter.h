#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

namespace engine {
class Animator;
}
class Movement;

// Tells a character's animator which way it faces, as the int "facing" (Down, Up or Side), so that
// its sprite tracks show the side view while it faces left or right; the mover mirrors that view
// for the left. Kept up every frame, before the animator steps: the hero's code rebinds his
// animator to its defaults after work and interactions, which forgets the parameter.
class FacingParameter final : public engine::Component {
public:
    static constexpr const char* Parameter = "facing";
    enum Facing { Down = 0, Up = 1, Side = 2 };

    engine::Ref<Movement> movement;
    engine::Ref<engine::Animator> animator;

    static int FacingOf(Enums::Direction direction);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Show();
};
