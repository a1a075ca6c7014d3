#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
class CraftWindowController;

namespace content {

// The workbench window's captions: the chosen recipe's name over its materials, and its fee shown
// as a cost beside a coin, read from the window's own fee text (which stays out of sight).
class CraftCaption final : public engine::Component {
public:
    engine::Ref<CraftWindowController> craft;
    engine::Ref<engine::ui::Text> recipeName;
    engine::Ref<engine::ui::Text> cost;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::Color plain;
};

} // namespace content
