#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine {
class VirtualCamera;
}

namespace content {

// The band at the top of the view the HUD covers (its hearts, clock and bar), in world units at the
// rooms' common scale: a room is framed below it, so nothing the player needs sits under the HUD.
inline constexpr float HudHeadroom = 2.0f;

// A hall's bounds in the world: the whole of one ground map.
struct HallBounds {
    engine::Vector2 min;
    engine::Vector2 max;
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(engine::Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// Frames a tower room's views alike: every view of the room (the follow rig, the still room and
// section views; not the close-ups, nor the boards' views off the hall) is set to the common scale
// and held over the hall it looks at, with the HUD's band above it. A hall that fits the view is then
// seen whole and still wherever the hero stands; a larger one follows him inside its walls.
class RoomFraming final : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> follow; // the room's follow rig

    // Views at this priority or over are close-ups and board views, left as their rooms set them.
    static constexpr int CloseUpPriority = 18;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Frame(engine::VirtualCamera& view, const HallBounds& hall, bool followHero) const;
    std::vector<HallBounds> halls; // the scene's grounds, built with it
    int heroHall = -1;
};

} // namespace content
