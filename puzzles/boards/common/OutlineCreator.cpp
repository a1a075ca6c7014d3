/*
 * At start, resolves its references, copies the outline points into positionsArray and hands them
 * to the line renderer for a rebuild. This runs once, so a sprite changed later is not redrawn.
 */
#include "puzzles/boards/common/OutlineCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzles/boards/common/UILineRenderer.h"

void OutlineCreator::OnStart() {
    if (!line) line = engine::Ref<UILineRenderer>(GetComponent<UILineRenderer>());
    if (!rectTransform)
        rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    // Cleared before the checks, so when there is no outline the list ends up empty and the
    // renderer is left untouched.
    positionsArray.clear();
    const engine::ui::Image* picture = image.Get();
    const engine::Sprite* sprite = picture ? picture->sprite.get() : nullptr;
    // Both levels must hold something: the code below calls front() on the list of outlines and
    // then on the first outline, which is undefined for an empty vector.
    if (!sprite || sprite->physicsShape.empty() || sprite->physicsShape.front().empty()) {
        engine::Log::Warning("OutlineCreator " + GetObject().name + " has no sprite outline to draw",
                             &GetObject());
        return;
    }
    positionsArray = sprite->physicsShape.front();
    // Corners A, B, C become A, B, C, A, so the last segment leads back to the start.
    positionsArray.push_back(positionsArray.front()); // closes the loop
    if (UILineRenderer* renderer = line.Get()) {
        renderer->points = positionsArray;
        renderer->Rebuild();
    }
}
