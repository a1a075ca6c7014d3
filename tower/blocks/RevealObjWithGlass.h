#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
class Renderer;
} // namespace engine

// An object hidden from plain sight that the magnifying glass reveals: a fanfare, the glass closed
// through the close-puzzle input, its glass-only copies hidden, its renderers glowing.
class RevealObjWithGlass final : public engine::Component {
public:
    static constexpr const char* RevealSound = "LV_Fanfarria_8";
    static constexpr const char* GlowParameter = "_ActivateGlow";

    std::vector<engine::Ref<engine::Object>> copyGlassObj;
    std::vector<engine::Ref<engine::Renderer>> renderers; // highlighted on reveal; may be empty
    engine::Event<> eventOnReveal;

    void RevealObj();
};
