#pragma once

namespace engine {
class Runtime;
}

namespace engine::ui {

class RectTransform;

// Runs layouts: every frame's end for the whole runtime, or at once for one subtree when code
// needs the new sizes in the same frame.
class LayoutRebuilder {
public:
    // The subtree's groups and fitters, innermost first, so outer groups see their children's sizes.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildAll(Runtime& runtime);
};

} // namespace engine::ui
