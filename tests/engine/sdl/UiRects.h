#pragma once
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include <string>

// A canvas laid out for a 200 by 200 reference screen.
inline engine::Object& AddReferenceCanvas(TestWorld& world) {
    engine::Object& root = world.CreateObject("Canvas");
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().referenceResolution = {200.0f, 200.0f};
    return root;
}

// A panel filling its parent between the anchors `min` and `max`.
inline engine::Object& AddPanel(engine::Object& parent, const std::string& name, engine::Vector2 min,
                                engine::Vector2 max) {
    engine::Object& o = parent.CreateChild(name);
    engine::ui::RectTransform& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = {0.0f, 0.0f};
    return o;
}
