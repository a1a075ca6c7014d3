#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

namespace content {

// Puts a board's pointer back at its home on the board each time the board comes into view, so it
// starts where the player looks for it and never waits in a corner of the screen under the HUD.
class BoardPointerHome final : public engine::Component {
public:
    engine::Ref<engine::Object> board;
    engine::Vector3 home; // on the board, in its own units

protected:
    void OnFrame() override;

private:
    bool seen = false;
};

} // namespace content
