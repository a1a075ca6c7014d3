/*
 * Tracks which piece stands on a square through trigger events and shows the square's state. An
 * entering GridObject takes the square and receives its row and column, which the piece later uses
 * to test its neighbours' FreeSpace. A leaving one frees the square and flashes it for half a
 * second.
 */
#include "activities/decoration/GridSpace.h"
#include "activities/decoration/GridObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"

void GridSpace::OnStart() {
    if (engine::Object* preview = PreviewObject.Get()) preview->SetActive(false);
    if (CollisionListener* listener = ColitionListener.Get()) {
        entered =
            listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { ObjectDetected(other); });
        left = listener->TriggerExit.Subscribe(
            [this](engine::Collider2D& other) { ObjectEditorDeSelected(other); });
        listener->SetAsTrigger(true);
    }
}

void GridSpace::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::SpriteRenderer* image = ImageSprite.Get()) image->sprite = sprite;
}

void GridSpace::ChangeToNormalColor() {
    Show(NormalSprite);
}

void GridSpace::ChangeToSelectedColor() {
    Show(SelectedSprite);
}

void GridSpace::ChangeToOcupiedColor() {
    Show(OcupiedSprite);
}

void GridSpace::ChangeToFreeColor() {
    Show(FreeSprite);
}

void GridSpace::TintPreview(engine::Color color) {
    // The given colour's own alpha is dropped, so the preview keeps one opacity whatever the tint.
    if (engine::SpriteRenderer* preview = PreviewSprite.Get())
        preview->color = {color.r, color.g, color.b, static_cast<float>(PreviewAlpha) / 255.0f};
}

void GridSpace::ObjectDetected(engine::Collider2D& other) {
    GridObject* piece = other.GetObject().GetComponent<GridObject>();
    // Colliders without a GridObject, such as a passing character's, neither take nor free the
    // square.
    if (!piece) return;
    FreeSpace = false;
    CurrentObjectinPlace = engine::Ref<engine::Object>(&other.GetObject());
    const HeroBody* hero = HeroBody::Current();
    const ItemSource* source = piece->itemToGrid.Get();
    const ItemData* item = source ? source->Item() : nullptr;
    // Outside the editor area this is false only for an item with couldHaveStack; a piece with no
    // item gives true.
    IsThereStackObject =
        (hero && hero->GetInEditorArea()) ? true : !(item && item->customization.couldHaveStack);
    // The piece keeps one row and column, so when it touches several squares the last one entered
    // decides them.
    piece->RowIndex = RowIndex;
    piece->ColumIndex = ColumIndex;
}

void GridSpace::ObjectEditorDeSelected(engine::Collider2D& other) {
    if (!other.GetObject().GetComponent<GridObject>()) return;
    FreeSpace = true;
    colours = StartRoutine(ChangeColors());
    CurrentObjectinPlace.Reset();
}

engine::Routine GridSpace::ChangeColors() {
    ChangeToSelectedColor();
    co_await engine::WaitForSeconds{0.5f};
    ChangeToNormalColor();
}
