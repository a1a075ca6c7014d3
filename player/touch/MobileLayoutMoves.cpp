/*
 * Copies one rectangle's layout onto another and multiplies the scale of a list of rectangles.
 * Both are stateless and write straight to the live transforms; empty references are skipped.
 */
#include "player/touch/MobileLayoutMoves.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void MobileLayoutMoves::MoveTo(const engine::Ref<engine::ui::RectTransform>& element,
                               const engine::Ref<engine::ui::RectTransform>& location,
                               bool withAnchoredPosition) {
    engine::ui::RectTransform* moved = element.Get();
    const engine::ui::RectTransform* spot = location.Get();
    if (!moved || !spot) return;
    moved->anchorMin = spot->anchorMin;
    moved->anchorMax = spot->anchorMax;
    moved->SetOffsetMin(spot->OffsetMin());
    moved->SetOffsetMax(spot->OffsetMax());
    if (withAnchoredPosition) moved->anchoredPosition = spot->anchoredPosition;
    // Written last, so it has the final say over where the anchors and offsets left the element.
    moved->SetPosition(spot->Position());
}

void MobileLayoutMoves::Grow(const std::vector<engine::Ref<engine::ui::RectTransform>>& elements,
                             float scale) {
    for (const engine::Ref<engine::ui::RectTransform>& element : elements) {
        engine::ui::RectTransform* rect = element.Get();
        if (!rect) continue;
        engine::Transform& t = rect->GetObject().transform;
        const engine::Vector3 s = t.LocalScale();
        // Multiplies the present scale, so a second call compounds: 1.5 twice gives 2.25.
        t.SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
    }
}
