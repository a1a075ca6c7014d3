#pragma once
#include "engine/core/Component.h"

// Draws its object in front of what stands behind it: a sorting order from how far south its feet
// are, kept up every late frame, as things move. It sorts the object's sorting group when it has
// one (a character and what it holds, a bush and its berries), else the object's own renderers.
class DepthSort final : public engine::Component {
public:
    float footOffset = 0.0f; // the feet lie this far below the object's place

    // Orders per world unit: fine enough that a step apart already sorts.
    static constexpr float OrdersPerUnit = 100.0f;
    static int OrderAt(float feetY);

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void Apply();
};
