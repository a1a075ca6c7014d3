/*
 * Passes input to the current event system's module when both are active and enabled, then late in
 * the frame rebuilds layouts before updating the scroll bars. RaycastAll works apart from that: it
 * tests the graphics found in the runtime and sorts the hits so that the topmost comes first.
 */
#include "engine/ui/UISystem.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIInputModule.h"
#include <algorithm>

namespace engine::ui {

void UISystem::OnInput() {
    EventSystem* system = currentEventSystem.Get();
    if (!system || !system->IsActiveAndEnabled()) return;
    UIInputModule* module = system->InputModule();
    if (module && module->IsActiveAndEnabled()) module->Process(*system);
}

void UISystem::OnLateFrame() {
    LayoutRebuilder::RebuildAll(runtime);
    for (ScrollRect* s : runtime.FindObjectsOfType<ScrollRect>())
        if (s->IsActiveAndEnabled()) s->UpdateScrollbars();
}

std::vector<Graphic*> UISystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        Graphic* graphic;
        int sortingOrder;
        std::vector<int> path;
    };
    std::vector<Hit> hits;
    for (Graphic* g : runtime.FindObjectsOfType<Graphic>()) {
        if (!g->Raycast(screenPoint)) continue;
        Canvas* canvas = g->GetCanvas();
        hits.push_back({g, canvas->RootCanvas()->sortingOrder, HierarchyPath(g->GetObject(), runtime)});
    }
    // The root canvas's order decides, so a nested canvas's own sortingOrder has no say. Ties go
    // to the larger path: {0, 2} comes before {0, 1, 5}, and {0, 1} before {0}, since a prefix
    // counts as smaller.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.path > b.path;
    });
    std::vector<Graphic*> out;
    for (const Hit& h : hits)
        out.push_back(h.graphic);
    return out;
}

} // namespace engine::ui
