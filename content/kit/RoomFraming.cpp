#include "content/kit/RoomFraming.h"
#include "content/art/kit/GroundLayout.h"
#include "content/kit/WorldPieces.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "player/PlayerController.h"
#include <vector>

namespace content {

namespace {

// The widest screen the views are framed for, so narrower ones see at least as much.
constexpr float WidestAspect = 16.0f / 9.0f;

std::vector<HallBounds> Halls(const engine::Runtime& runtime) {
    std::vector<HallBounds> halls;
    for (const art::GroundLayout* layout : runtime.FindObjectsOfType<art::GroundLayout>(true)) {
        // The map's origin is the centre of its bottom-left cell.
        const art::GroundMap& map = layout->map;
        halls.push_back({{map.origin.x - 0.5f, map.origin.y - 0.5f},
                         {map.origin.x + static_cast<float>(map.Columns()) - 0.5f,
                          map.origin.y + static_cast<float>(map.Rows()) - 0.5f}});
    }
    return halls;
}

int HallAt(const std::vector<HallBounds>& halls, engine::Vector2 point) {
    for (size_t i = 0; i < halls.size(); ++i)
        if (halls[i].Contains(point)) return static_cast<int>(i);
    return -1;
}

bool Fits(const HallBounds& hall) {
    return hall.Width() <= 2.0f * GameplayViewSize * WidestAspect &&
           hall.Height() + HudHeadroom <= 2.0f * GameplayViewSize;
}

} // namespace

void RoomFraming::Frame(engine::VirtualCamera& view, const HallBounds& hall, bool followHero) const {
    view.orthographicSize = GameplayViewSize;
    view.confined = true;
    view.confineMin = hall.min;
    view.confineMax = {hall.max.x, hall.max.y + HudHeadroom};
    if (followHero && !view.follow)
        if (PlayerController* hero = PlayerController::Instance()) view.SetFollow(&hero->GetObject());
}

void RoomFraming::OnStart() {
    halls = Halls(GetRuntime());
    for (engine::VirtualCamera* view : GetRuntime().FindObjectsOfType<engine::VirtualCamera>(true)) {
        if (view == follow.Get() || view->priority >= CloseUpPriority || view->follow) continue;
        const engine::Vector3 at = view->GetTransform().Position();
        const int hall = HallAt(halls, {at.x, at.y});
        if (hall < 0) continue; // a board's view, off in its own space
        // A still view over a hall too large to see whole follows the hero instead.
        Frame(*view, halls[static_cast<size_t>(hall)], !Fits(halls[static_cast<size_t>(hall)]));
    }
    OnFrame();
}

void RoomFraming::OnFrame() {
    PlayerController* hero = PlayerController::Instance();
    if (!follow || !hero) return;
    const engine::Vector3 at = hero->GetTransform().Position();
    const int hall = HallAt(halls, {at.x, at.y});
    if (hall < 0 || hall == heroHall) return; // between halls the view keeps the last one
    heroHall = hall;
    Frame(*follow, halls[static_cast<size_t>(hall)], false);
}

} // namespace content
