#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// An object hidden from plain sight that the magnifying glass reveals: a fanfare, the glass closed
// through the close-puzzle input, its glass-only copies hidden, and its sprites faded in under a
// short highlight that holds the hero. The room hears of it at once, before the fade has run.
class RevealObjWithGlass final : public engine::Component {
public:
    static constexpr const char* RevealSound = "LV_Fanfarria_8";
    static constexpr const char* HeroKey = "revealobjwithglass";
    static constexpr float CameraDepth = -15.0f;

    engine::Event<> eventOnStart;
    engine::Event<> eventOnReveal;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers; // faded in; none means no highlight
    std::vector<engine::Ref<engine::Object>> copyGlassObj;
    engine::Ref<engine::Object> vCamHighlight; // may be none
    float lerpAmount = 0.0f;                   // kept after a reveal: a second one has no fade

    void RevealObj();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine HighlightObj();

    HeroHold hold{HeroKey};
};
