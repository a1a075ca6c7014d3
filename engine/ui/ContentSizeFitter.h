#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its rectangle to what the layout group on the same object needs (a list's content growing
// with its entries).
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

} // namespace engine::ui
