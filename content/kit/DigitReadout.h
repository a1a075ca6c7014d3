#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
namespace ui {
class Text;
}
} // namespace engine

namespace content {

// Shows the digits a lock's logic writes into its text as pictures on the lock's own plate, one per
// slot: the text itself stays out of sight, the plate shows what was typed.
class DigitReadout final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> source;
    std::vector<engine::Ref<engine::SpriteRenderer>> slots;
    std::string glyphPrefix; // a digit's picture is this followed by the digit

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    std::string shown = "-"; // never a text, so the first frame draws
};

} // namespace content
