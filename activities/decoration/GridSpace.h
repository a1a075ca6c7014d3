/*
 * Holds one square's place in its grid, its occupancy and the two ways it shows its state: the
 * square itself swaps sprites, while the preview is tinted with a colour.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>

namespace engine {
class Collider2D;
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class CollisionListener;

// One square of the older placement grid: what stands on it, its look, and the preview of the
// piece about to go there.
class GridSpace final : public engine::Component {
public:
    // Out of 255, so a preview is drawn at about 0.43 opacity.
    static constexpr unsigned char PreviewAlpha = 109;

    int Index = 0;
    // Copied to the piece that enters; it steps to its neighbours from these, so they must match
    // the square's place in the grid.
    int RowIndex = 0;
    int ColumIndex = 0;
    engine::Vector3 PositionOfThePoint;
    // These four are separate from the sprites below: the preview methods tint with the normal,
    // occupied and free ones.
    engine::Color NormalColor = engine::Color::White();
    engine::Color OcupiedColor{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Color FreeColor{0.3f, 1.0f, 0.4f, 1.0f};
    engine::Color SelectedColor{1.0f, 0.9f, 0.3f, 1.0f};
    std::shared_ptr<engine::Sprite> NormalSprite;
    std::shared_ptr<engine::Sprite> OcupiedSprite;
    std::shared_ptr<engine::Sprite> FreeSprite;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    engine::Ref<engine::SpriteRenderer> ImageSprite;
    engine::Ref<engine::Object> PreviewObject;
    engine::Ref<engine::SpriteRenderer> PreviewSprite;
    // Read by GridObject::CanMoveTheObject; a square that is not free refuses the step.
    bool FreeSpace = true;
    bool IsThereStackObject = false;
    engine::Ref<CollisionListener> ColitionListener;
    engine::Ref<engine::Object> CurrentObjectinPlace;

    void ChangeToNormalColor();
    void ChangeToSelectedColor();
    void ChangeToOcupiedColor();
    void ChangeToFreeColor();
    void ChangeToNormalColorPreview() { TintPreview(NormalColor); }
    void ChangeToOcupiedColorPreview() { TintPreview(OcupiedColor); }
    void ChangeToFreeColorPreview() { TintPreview(FreeColor); }
    void ObjectDetected(engine::Collider2D& other);
    void ObjectEditorDeSelected(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void TintPreview(engine::Color color);
    engine::Routine ChangeColors();

    // The handlers behind these two capture this square.
    engine::Subscription entered;
    engine::Subscription left;
    engine::RoutineSlot colours;
};
