/*
 * Moves the decoration cursor and fits its frame to the footprint of a piece. Size decides the
 * footprint, AdjustPosition turns a root cell into the footprint's centre, and both ShowSelector
 * and SetItem place the frame with it. Because Size reads itemToShow first and the cursor's
 * children second, those must be up to date before a position is adjusted.
 */
#include "activities/decoration/GridSelector.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include <algorithm>

namespace {

// A piece without a footprint of its own still takes one cell.
engine::Vector2 FootprintOf(const ItemData& item) {
    // rowQnt gives the x extent and colQnt the y extent; a quantity of 0 or less becomes 1, so no
    // footprint collapses.
    return {static_cast<float>(std::max(item.customization.rowQnt, 1)),
            static_cast<float>(std::max(item.customization.colQnt, 1))};
}

} // namespace

engine::Transform* GridSelector::Target() const {
    return target ? &target->transform : &GetTransform();
}

engine::Vector2 GridSelector::Size() const {
    if (itemToShow) return FootprintOf(*itemToShow);
    // Without a shown item, the first child whose ItemSource holds an item sets the size; children
    // without one are passed over.
    if (engine::Transform* cursor = Target())
        for (int i = 0; i < cursor->ChildCount(); ++i)
            if (ItemSource* source =
                    cursor->GetChild(i)->GetObject().GetComponentInChildren<ItemSource>(true))
                if (ItemData* item = source->Item()) return FootprintOf(*item);
    return {1.0f, 1.0f};
}

void GridSelector::ShowSelector(bool show, std::shared_ptr<ItemData> item) {
    if (engine::Transform* cursor = Target()) cursor->GetObject().SetActive(show);
    if (!show) {
        if (engine::SpriteRenderer* picture = itemImage.Get()) picture->sprite.reset();
        itemToShow.reset();
        return;
    }
    // Must be set before AdjustPosition below, which asks Size for this item's footprint.
    itemToShow = std::move(item);
    if (engine::SpriteRenderer* picture = itemImage.Get()) picture->sprite.reset();
    if (TweenUtilities* frame = selection.Get()) {
        frame->GetTransform().SetLocalPosition({});
        frame->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    Pulse();
    if (!itemToShow) return;
    if (engine::SpriteRenderer* picture = itemImage.Get()) picture->sprite = itemToShow->sprite;
    if (TweenUtilities* frame = selection.Get()) {
        frame->GetTransform().SetPosition(AdjustPosition(Target()->Position()));
        const engine::Vector2 size = FootprintOf(*itemToShow);
        frame->GetTransform().SetLocalScale({size.x, size.y, 0.0f});
    }
    Pulse();
}

void GridSelector::Pulse() {
    TweenUtilities* frame = selection.Get();
    if (!frame || frame->tweens.empty()) return;
    const engine::Vector3 scale = frame->GetTransform().LocalScale();
    // The tween starts from the frame's present scale, so this has to run after each resize: a 2
    // by 1 frame pulses between (2, 1) and (1.8, 0.8). Only the first tween is retargeted, though
    // all are played.
    frame->tweens.front().initialValue = scale;
    frame->tweens.front().endValue = scale - engine::Vector3(0.2f, 0.2f, 0.2f);
    frame->TweenAll();
}

void GridSelector::MoveTo(engine::Vector3 position, bool tween) {
    engine::Transform* cursor = Target();
    if (!cursor) return;
    // An earlier move still under way would go on pulling the cursor towards its old goal, even
    // after a direct jump.
    engine::Tweens::Kill(cursor);
    if (!tween || duration <= 0.0f) {
        cursor->SetPosition(position);
        return;
    }
    engine::Tweens::Move(*cursor, position, duration).SetEase(transitionCurve);
}

engine::Vector3 GridSelector::AdjustPosition(engine::Vector3 position) const {
    const engine::Vector2 size = Size();
    // Cells are one unit apart here and the root is the lower left one: a 3 by 2 footprint rooted
    // at (4, 1) has its centre at (5, 1.5), and a 1 by 1 stays put.
    return position + engine::Vector3(0.5f * (size.x - 1.0f), 0.5f * (size.y - 1.0f), 0.0f);
}

void GridSelector::SetItem(engine::Object& object) {
    engine::Transform* cursor = Target();
    if (!cursor) return;
    // Parenting comes first because, with no itemToShow, Size finds the footprint by looking
    // through the cursor's children.
    object.transform.SetParent(cursor, true);
    const engine::Vector3 centre = AdjustPosition(cursor->Position());
    if (TweenUtilities* frame = selection.Get()) frame->GetTransform().SetPosition(centre);
    object.transform.SetPosition(centre);
}

void GridSelector::RePositionItemImage(engine::Vector3 position) {
    if (engine::SpriteRenderer* picture = itemImage.Get()) picture->GetTransform().SetLocalPosition(position);
}
