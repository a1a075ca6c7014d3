#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

// One cloud over a locked zone of the map: on a zone's unlock it drifts sideways and fades out.
class CloudDissolve final : public engine::Component {
public:
    static constexpr float DissolveSeconds = 2.0f;
    static constexpr int MaxDrift = 200; // excluded

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rect;

    void ActivateDissolve();
    // The sideways target for a drawn r: right by r when even, left when odd.
    static float DriftTarget(float x, int r) {
        return r % 2 == 0 ? x + static_cast<float>(r) : x - static_cast<float>(r);
    }
    bool IsDissolving() const { return dissolve.IsRunning(); }

protected:
    void OnStart() override;

private:
    engine::Routine Dissolve(float targetX);

    engine::RoutineHandle dissolve;
};
