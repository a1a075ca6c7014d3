#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Fades and gates a whole user-interface subtree: its alpha multiplies every graphic below it, and
// it can make the subtree non-interactable or transparent to the pointer. Groups above it count too
// unless it ignores them.
class CanvasGroup final : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetAlpha(float value);

    // The group on the object, added when missing.
    static CanvasGroup& GetOrAddCanvasGroup(Object& object);

    // The combined effect of every group from `object` upwards.
    static float GroupAlpha(const Object& object);
    static bool GroupsAllowInteraction(const Object& object);
    static bool GroupsBlockRaycasts(const Object& object);

private:
    float alpha = 1.0f;
};

} // namespace engine::ui
