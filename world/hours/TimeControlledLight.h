#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <vector>

namespace engine {
class Light2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

class GameData;
class TimeController;

// Colours lights, sprites and particles after the time of day: the day is cut into as many equal
// segments as there are colours, segment k blending from colour k-1 to colour k.
class TimeControlledLight final : public engine::Component {
public:
    std::shared_ptr<GameData> gameData; // the hub's registry when unset
    engine::Ref<TimeController> timeController;
    std::vector<engine::Color> dayColors;
    std::vector<engine::Ref<engine::Light2D>> lights;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    // The colour at `fractionHours` (0 to just under 24); white without colours.
    engine::Color ColorAt(float fractionHours) const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Apply(engine::Color color);

    engine::Subscription registryListener;
};
