/*
 * Declares a component that pushes one font from shared settings into its listed texts or into
 * those found beneath its object.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class FontSettings;

// Gives styled texts a font by name from the font settings.
class FontAssigner final : public engine::Component {
public:
    std::shared_ptr<FontSettings> fontSettings;
    std::vector<engine::Ref<engine::ui::Text>> textTargets;
    std::string fontName;
    // When set, each gathering replaces textTargets, including entries filled in by hand.
    bool findChildren = false;

    void LoadFontAsset();
    const std::vector<engine::Ref<engine::ui::Text>>& GetTextTargets();

protected:
    void OnCreate() override;

private:
    void CollectChildren();
};
