/*
 * Turns the height of an object's feet into a sorting order, at start and again every late frame.
 */
#include "world/scenery/DepthSort.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include <algorithm>
#include <cmath>

// A lower place gives a higher order: feet at y = -0.5 give 50, feet at y = 1.25 give -125.
int DepthSort::OrderAt(float feetY) {
    // NaN would pass through the clamp, and lround has no meaningful result for it.
    if (!std::isfinite(feetY)) return 0;
    // Clamped well inside an int, so a thing flung far away cannot wrap round to the front.
    const float order = std::clamp(-feetY * OrdersPerUnit, -1.0e9f, 1.0e9f);
    return static_cast<int>(std::lround(order));
}

void DepthSort::OnStart() {
    Apply();
}

void DepthSort::OnLateFrame() {
    Apply();
}

void DepthSort::Apply() {
    const int order = OrderAt(GetTransform().Position().y - footOffset);
    if (engine::SortingGroup* group = GetComponent<engine::SortingGroup>()) {
        group->sortingOrder = order;
        return;
    }
    for (engine::Renderer* renderer : GetObject().GetComponents<engine::Renderer>())
        renderer->sortingOrder = order;
}
