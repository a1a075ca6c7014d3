#include "content/kit/RoomFraming.h"
#include "content/art/kit/GroundLayout.h"
#include "content/kit/WorldPieces.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "tests/content/PackRoadTest.h"
#include "tests/content/TowerRoomList.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr float Aspect = 16.0f / 9.0f;

struct View {
    engine::Vector3 at;
    float size;
    float Left() const { return at.x - size * Aspect; }
    float Right() const { return at.x + size * Aspect; }
    float Bottom() const { return at.y - size; }
    float Top() const { return at.y + size; }
};

class RoomFramingTest : public PackRoadTest {
protected:
    std::optional<View> LiveView() {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return std::nullopt;
        const engine::CameraBrain* brain = camera->GetObject().GetComponent<engine::CameraBrain>();
        if (!brain || !brain->ActiveVirtualCamera()) return std::nullopt;
        const engine::VirtualCamera& live = *brain->ActiveVirtualCamera();
        return View{live.ViewPosition(Aspect), live.orthographicSize};
    }
    int LivePriority() {
        engine::Camera* camera = engine::Camera::Main();
        const engine::CameraBrain* brain =
            camera ? camera->GetObject().GetComponent<engine::CameraBrain>() : nullptr;
        return brain && brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->priority : 0;
    }
    std::optional<content::HallBounds> HeroHall() {
        const engine::Vector3 at = hero->GetTransform().Position();
        for (const content::art::GroundLayout* layout :
             world.runtime.FindObjectsOfType<content::art::GroundLayout>(true)) {
            const content::art::GroundMap& map = layout->map;
            const content::HallBounds hall{{map.origin.x - 0.5f, map.origin.y - 0.5f},
                                           {map.origin.x + static_cast<float>(map.Columns()) - 0.5f,
                                            map.origin.y + static_cast<float>(map.Rows()) - 0.5f}};
            if (hall.Contains({at.x, at.y})) return hall;
        }
        return std::nullopt;
    }
};

// Every room opens framed at the one scale of play: a hall that fits the view is seen whole, under the
// HUD's band, and stays still while the hero walks in it; a larger one follows him without showing
// the dark beyond its walls.
TEST_F(RoomFramingTest, EveryRoomIsSeenWholeAtTheCommonScaleBelowTheHud) {
    hub->currentSaveFileIndex = 1;
    constexpr float slack = 0.05f;
    for (const char* room : TowerRooms) {
        SCOPED_TRACE(room);
        EnterScene(room, 0.1f);
        // The hero arrives where the way home stands, as from the hub's portal.
        if (engine::Object* pad = world.runtime.Find("WayHomePad"))
            hero->GetTransform().SetPosition(pad->transform.Position());
        else if (!HeroHall()) // an annex, reached by its doorway: somewhere in its hall
            for (const content::art::GroundLayout* layout :
                 world.runtime.FindObjectsOfType<content::art::GroundLayout>()) {
                const content::art::GroundMap& map = layout->map;
                hero->GetTransform().SetPosition(
                    {map.origin.x + static_cast<float>(map.Columns()) * 0.5f, map.origin.y + 2.0f, 0.0f});
                break;
            }
        world.StepSeconds(3.0f);
        // A room may open on a close-up of its puzzle; the framing is what follows it.
        for (int wait = 0; wait < 20 && LivePriority() >= content::RoomFraming::CloseUpPriority; ++wait)
            world.StepSeconds(0.5f);
        const std::optional<View> view = LiveView();
        const std::optional<content::HallBounds> hall = HeroHall();
        if (!view || !hall) {
            ADD_FAILURE() << "a live view and the hero on the room's ground";
            continue;
        }
        EXPECT_FLOAT_EQ(view->size, content::GameplayViewSize);
        // Along each axis the hall either fits the view, and is seen whole (under the HUD's band), or
        // is larger, and the view stays inside its walls.
        const bool fitsAcross = hall->Width() <= 2.0f * view->size * Aspect;
        const bool fitsUp = hall->Height() + content::HudHeadroom <= 2.0f * view->size;
        if (fitsAcross) {
            EXPECT_LE(view->Left(), hall->min.x + slack);
            EXPECT_GE(view->Right(), hall->max.x - slack);
        } else {
            EXPECT_GE(view->Left(), hall->min.x - slack);
            EXPECT_LE(view->Right(), hall->max.x + slack);
        }
        if (fitsUp) {
            EXPECT_LE(view->Bottom(), hall->min.y + slack);
            EXPECT_GE(view->Top() - content::HudHeadroom, hall->max.y - slack)
                << "the top wall under the HUD";
        } else {
            EXPECT_GE(view->Bottom(), hall->min.y - slack);
            EXPECT_LE(view->Top(), hall->max.y + content::HudHeadroom + slack);
        }
        const bool fits = fitsAcross && fitsUp;
        if (!fits) continue;
        // Across the hall, the view holds still.
        const engine::Vector3 start = hero->GetTransform().Position();
        hero->GetTransform().SetPosition({hall->min.x + 2.0f, hall->min.y + 1.5f, start.z});
        world.StepSeconds(1.0f);
        const std::optional<View> after = LiveView();
        if (!after) continue;
        EXPECT_NEAR(after->at.x, view->at.x, slack);
        EXPECT_NEAR(after->at.y, view->at.y, slack);
        hero->GetTransform().SetPosition(start);
    }
}

} // namespace
