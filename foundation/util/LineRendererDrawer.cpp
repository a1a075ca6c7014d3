/*
 * Takes the line's authored positions as the path at start, then cuts the line back so that it can
 * be revealed. Draw grows it one point at a time in a routine and fires DrawingFinished at the
 * end, while Fill hands over the whole path at once without that event.
 */
#include "foundation/util/LineRendererDrawer.h"
#include "engine/render/LineRenderer.h"

void LineRendererDrawer::OnStart() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    points = line->GetPositions();
    // Only after the copy above, because clearing discards the positions.
    Clear();
}

void LineRendererDrawer::Clear() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (line->PositionCount() > 1) line->SetPositionCount(1);
}

void LineRendererDrawer::Fill() {
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositions(points);
}

void LineRendererDrawer::Draw() {
    // An empty path counts as finished at once; the routine reads path[0] and relies on this
    // check.
    if (points.empty()) {
        DrawingFinished.Invoke();
        return;
    }
    StartRoutine(DrawRoutine());
}

engine::Routine LineRendererDrawer::DrawRoutine() {
    // A copy: the list may be changed by the scene while the line draws.
    const std::vector<engine::Vector3> path = points;
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(1);
        line->SetPosition(0, path[0]);
    }
    for (size_t i = 1; i < path.size(); ++i) {
        const int index = static_cast<int>(i);
        // The new vertex has to exist before its position can be set.
        if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(index + 1);
        float elapsed = 0.0f;
        while (elapsed < durationBeteweenPoints) {
            // With 0.2 s per segment, 0.05 s in gives t = 0.25, a quarter of the way from the
            // previous point.
            const float t = elapsed / durationBeteweenPoints;
            if (engine::LineRenderer* line = lineRenderer.Get())
                line->SetPosition(index, path[i - 1] + (path[i] - path[i - 1]) * t);
            elapsed += co_await engine::NextFrame{};
        }
        // The loop stops short of t = 1, so the vertex is placed exactly on its point here.
        if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPosition(index, path[i]);
        // Keeps at least one frame per point even when the segment duration is 0.
        co_await engine::NextFrame{};
    }
    DrawingFinished.Invoke();
}
