/*
 * Combines the canvas groups that affect an object by walking from it up through its parents.
 * ForEachGroup does the walk, and the three queries pass it a callback that returns false to end
 * it early.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Object.h"
#include <cmath>

namespace engine::ui {

void CanvasGroup::SetAlpha(float value) {
    // The test for NaN comes first because fmin and fmax return their other operand, which would
    // turn NaN into 1.
    alpha = std::isnan(value) ? 0.0f : std::fmax(0.0f, std::fmin(1.0f, value));
}

CanvasGroup& CanvasGroup::GetOrAddCanvasGroup(Object& object) {
    if (CanvasGroup* g = object.GetComponent<CanvasGroup>()) return *g;
    return object.AddComponent<CanvasGroup>();
}

namespace {
template <class F> void ForEachGroup(const Object& object, F&& f) {
    for (const Object* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over whole, so its ignoreParentGroups does not end the
            // walk either.
            if (!g->Enabled()) continue;
            if (!f(*g)) return;
            // Checked after the callback: the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const Object& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const Object& object) {
    bool ok = true;
    // An assignment, not a comparison: the flag is stored and returned, so the first false ends
    // the walk and stays the result.
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const Object& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

} // namespace engine::ui
