#include "engine/ui/LayoutRebuilder.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

void RebuildTree(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    for (Transform* child : object.transform.Children())
        RebuildTree(child->GetObject());
    // Fit first so the group lays out in its final size.
    for (ContentSizeFitter* f : object.GetComponents<ContentSizeFitter>())
        if (f->IsActiveAndEnabled()) f->SetLayout();
    for (LayoutGroup* g : object.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) g->SetLayout();
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildTree(root.GetObject());
}

void LayoutRebuilder::RebuildAll(Runtime& runtime) {
    // Layouts only live under canvases; each root canvas is rebuilt once.
    for (Canvas* c : runtime.FindObjectsOfType<Canvas>())
        if (c->IsRootCanvas()) RebuildTree(c->GetObject());
}

} // namespace engine::ui
