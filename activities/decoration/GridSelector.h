#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenTypes.h"
#include <memory>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
class ItemData;
class TweenUtilities;

// The decoration cursor: moves from cell to cell, frames the footprint of the piece in hand and
// carries that piece.
class GridSelector final : public engine::Component {
public:
    std::shared_ptr<ItemData> itemToShow;
    engine::Ref<engine::Object> target; // the object moved from cell to cell
    float duration = 0.12f;
    engine::Ease transitionCurve = engine::Ease::OutQuad;
    engine::Ref<TweenUtilities> selection; // the frame round the footprint
    engine::Ref<engine::SpriteRenderer> itemImage;

    // (columns, rows) the footprint covers: the shown item's, else the carried piece's, else 1 by 1.
    engine::Vector2 Size() const;
    void ShowSelector(bool show, std::shared_ptr<ItemData> item);
    void MoveTo(engine::Vector3 position, bool tween);
    // The centre of a footprint whose root cell is at `position`.
    engine::Vector3 AdjustPosition(engine::Vector3 position) const;
    void SetItem(engine::Object& object);
    void RePositionItemImage(engine::Vector3 position);

private:
    engine::Transform* Target() const;
    void Pulse();
};
