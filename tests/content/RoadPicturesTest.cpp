#include "content/ContentPack.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
// The demo road reads the stone's lesson from 44.6 s, after the opening; at 48.1 s its line shows whole.
constexpr float LessonShowing = 48.1f;

// Where two pictures differ: how many pixels, and the box around them (frame pixels, top down).
struct Difference {
    int pixels = 0;
    int x0 = Width, y0 = Height, x1 = -1, y1 = -1;
    // Within `margin` pixels of the box: an object's place is its foot, which other things may cover.
    bool Near(float x, float y, float margin) const {
        return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
};

Difference Compare(const engine::sdl::FrameImage& a, const engine::sdl::FrameImage& b) {
    Difference d;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.Width()) +
                                   static_cast<std::size_t>(x)) *
                                  4u;
            bool same = true;
            for (std::size_t k = 0; k < 3; ++k)
                same = same && std::abs(a.Pixels()[i + k] - b.Pixels()[i + k]) <= 2;
            if (same) continue;
            ++d.pixels;
            d.x0 = std::min(d.x0, x);
            d.y0 = std::min(d.y0, y);
            d.x1 = std::max(d.x1, x);
            d.y1 = std::max(d.y1, y);
        }
    return d;
}

// The main road played from its own demo script, as `zad --headless` plays it, with each frame
// painted as the screenshot is: the hero, the sign and the stone's line must each show, that is,
// the picture must change where they stand when they are taken out of it.
class RoadPicturesTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 60.0f};
    std::unique_ptr<engine::sdl::FramePainter> painter;

    RoadPicturesTest() { content::RegisterContent(world.runtime); }
    void SetUp() override {
        SaveData::current(nullptr);
        SavePoint::isPointActive = false;
        painter = std::make_unique<engine::sdl::FramePainter>(world.runtime);
        painter->MatchScreen(Width, Height);
        world.runtime.GetTime().maximumDeltaTime = 1.0f / 3.0f;
        world.runtime.Scenes().LoadScene("000_iniScene");
        world.runtime.GetSystem<engine::InputSystem>().PlayScript(
            engine::InputScript::Load(std::string(ZAD_TEST_SOURCE_DIR) + "/content/demo/road.txt"));
    }
    void TearDown() override {
        painter.reset();
        SavePoint::isPointActive = false;
        SaveData::current(nullptr);
    }

    void PlayUntil(float seconds) {
        while (world.runtime.GetTime().unscaledTime < seconds - 1e-6)
            world.Step(1.0f / 60.0f);
    }
    engine::sdl::FrameImage Paint() {
        engine::sdl::FrameImage frame(Width, Height);
        painter->Paint(frame);
        return frame;
    }
    // What taking `hide` out of the picture changes; `hide` hides and shows again by its argument.
    Difference Without(const std::function<void(bool)>& hide) {
        const engine::sdl::FrameImage with = Paint();
        hide(true);
        const engine::sdl::FrameImage without = Paint();
        hide(false);
        return Compare(with, without);
    }
    engine::Vector3 OnScreen(const engine::Transform& where) {
        const engine::Camera* camera = engine::sdl::FramePainter::ScreenCamera(world.runtime);
        const engine::Vector3 at = camera->WorldToScreenPoint(where.Position());
        return {at.x, static_cast<float>(Height) - at.y, 0.0f};
    }
};

TEST_F(RoadPicturesTest, TheForestShowsTheHeroTheSignAndTheStonesLine) {
    PlayUntil(LessonShowing);
    GameController* hub = GameController::Instance();
    PlayerController* hero = PlayerController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hub->npcDialogWindow->ActiveSelf()) << "the stone's lesson is on screen";
    EXPECT_FALSE(hub->npcDialogTextElement->VisibleText().empty());

    engine::SpriteRenderer* look =
        hero->GetObject().transform.Find("Visual")->GetObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    const Difference heroShown = Without([&](bool hidden) { look->SetEnabled(!hidden); });
    const engine::Vector3 heroAt = OnScreen(hero->GetTransform());
    EXPECT_GT(heroShown.pixels, 400) << "the hero is missing from the picture";
    EXPECT_TRUE(heroShown.Near(heroAt.x, heroAt.y, 8.0f))
        << "what changes (" << heroShown.x0 << ".." << heroShown.x1 << ", " << heroShown.y0 << ".."
        << heroShown.y1 << ") is not where the hero stands (" << heroAt.x << ", " << heroAt.y << ")";

    engine::Object* sign = world.runtime.Find("Sign");
    ASSERT_NE(sign, nullptr);
    engine::SpriteRenderer* board = sign->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(board, nullptr);
    const Difference signShown = Without([&](bool hidden) { board->SetEnabled(!hidden); });
    const engine::Vector3 signAt = OnScreen(sign->transform);
    EXPECT_GT(signShown.pixels, 400) << "the sign is missing from the picture";
    // The dialogue box covers its post; the board shows above it.
    EXPECT_TRUE(signShown.Near(signAt.x, signAt.y, 60.0f))
        << "what changes (" << signShown.x0 << ".." << signShown.x1 << ", " << signShown.y0 << ".."
        << signShown.y1 << ") is not where the sign stands (" << signAt.x << ", " << signAt.y << ")";

    engine::ui::Text& line = *hub->npcDialogTextElement;
    const Difference lineShown = Without([&](bool hidden) { line.SetEnabled(!hidden); });
    EXPECT_GT(lineShown.pixels, 1000) << "the dialogue line is missing from the picture";
    const engine::Rect box = line.GetRectTransform()->WorldRect();
    EXPECT_GT(lineShown.y0, Height / 2) << "the line reads along the bottom of the screen";
    EXPECT_GT(box.width, 0.0f);
}

} // namespace
