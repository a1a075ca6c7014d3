/*
 * Paints small scenes into in-memory frames and checks pixels against colours and positions worked
 * out by hand. The fixture supplies a world with one main camera and a painter bound to that
 * world's runtime. A test adds objects, paints and reads the frame back, and a later paint shows
 * whatever was changed in between. World y grows upwards while frame rows count downwards, so on a
 * 200 x 200 frame world (x, y) lands at pixel (100 + 20x, 100 - 20y) until the camera moves. Tests
 * near the end carry the picture on into a PNG file and an SDL window.
 */
#include "engine/sdl/FramePainter.h"
#include "engine/core/Object.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/UiRects.h"
#include "tests/support/TestWorld.h"
#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using engine::Color;
using engine::sdl::FrameImage;
using engine::sdl::FramePainter;

namespace {

// A camera showing 10 x 10 units on a 200 x 200 frame: 20 pixels per unit, origin in the middle.
class FramePainterTest : public ::testing::Test {
protected:
    // The opaque black background matters to the tests: a pixel nothing covers reads as zero, and
    // half-transparent colours blend towards zero.
    FramePainterTest() {
        engine::Object& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    // The sprite is made from a name and a size without a texture, so it paints as a placeholder
    // in the colour derived from that name, multiplied by the given tint. At scale 1 it covers 20
    // x 20 pixels.
    engine::SpriteRenderer& AddSprite(const std::string& name, engine::Vector3 at,
                                      Color color = Color::White()) {
        engine::Object& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        engine::SpriteRenderer& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = engine::Sprite::Create(name, 100.0f, 100.0f); // one unit square
        r.color = color;
        return r;
    }

    engine::Object& AddCanvas() { return AddReferenceCanvas(world); }

    // Repaints the whole frame before reading one pixel. Further pixels of the same picture can be
    // read straight from the frame without painting again.
    Color Paint(FrameImage& frame, int x, int y) {
        painter.Paint(frame);
        return frame.GetPixel(x, y);
    }

    // Members are built in the order they are declared, so the world must stay above the painter,
    // which takes the world's runtime when it is constructed.
    TestWorld world;
    engine::Camera* camera = nullptr;
    FramePainter painter{world.runtime};
};

// Compares red, green and blue only, so a clear pixel and a black one count as equal. The default
// tolerance of 0.02 is about 5 steps out of 255, which leaves room for rounding to bytes.
bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST_F(FramePainterTest, SpritesDrawInSortingOrderThroughTheMainCamera) {
    // The sprite meant to end up on top is created first, so painting in creation order would
    // leave blue in the centre and fail the test.
    AddSprite("Front", {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1}).sortingOrder = 5;
    AddSprite("Back", {0.0f, 0.0f, 0.0f}, {0, 0, 1, 1}).sortingOrder = 1;
    FrameImage frame(200, 200);
    painter.Paint(frame);
    Color centre = frame.GetPixel(100, 100);
    // Colours tint the placeholder, so only the channel of the front sprite survives.
    EXPECT_GT(centre.r, 0.2f);
    EXPECT_FLOAT_EQ(centre.b, 0.0f);
    EXPECT_TRUE(Near(frame.GetPixel(5, 5), {0, 0, 0, 1})) << "outside the sprite is the background";
}

TEST_F(FramePainterTest, SpritesFollowTheCameraAndTheScreenIsUpsideUp) {
    AddSprite("High", {0.0f, 3.0f, 0.0f});
    camera->GetTransform().SetPosition({2.0f, 0.0f, -10.0f});
    FrameImage frame(200, 200);
    painter.Paint(frame);
    // World (0, 3) with the camera at x 2: 40 px left of the centre, 60 px above it.
    const Color placeholder = FramePainter::PlaceholderColor("High");
    EXPECT_TRUE(Near(frame.GetPixel(60, 40), placeholder));
    // Row 160 is row 40 mirrored about the middle, the place where the sprite would show if the
    // picture were upside down.
    EXPECT_TRUE(Near(frame.GetPixel(60, 160), {0, 0, 0, 1}));
}

TEST_F(FramePainterTest, AlphaBlendsAndHiddenSpritesDoNotDraw) {
    AddSprite("Half", {0.0f, 0.0f, 0.0f}, {1, 1, 1, 0.5f});
    engine::SpriteRenderer& hidden = AddSprite("Hidden", {3.0f, 0.0f, 0.0f});
    hidden.SetEnabled(false);
    FrameImage frame(200, 200);
    painter.Paint(frame);
    const Color full = FramePainter::PlaceholderColor("Half");
    // Half of the placeholder's colour over black leaves half of each channel.
    EXPECT_NEAR(frame.GetPixel(100, 100).r, full.r * 0.5f, 0.02f);
    EXPECT_TRUE(Near(frame.GetPixel(160, 100), {0, 0, 0, 1}));
}

// A 2 x 1 image, red on the left and blue on the right, drawn one unit high and two wide.
std::shared_ptr<engine::Sprite> TwoColourSprite() {
    // At one pixel per unit with the pivot in the middle, the image reaches 1 unit to each side
    // and half a unit up and down: columns 80 to 120 and rows 90 to 110 of the frame.
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Blue());
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1.0f);
}

// Frame points 30 px (1.5 units) from the centre: where the image's two halves land.
TEST_F(FramePainterTest, SpritesTurnMirrorAndScaleWithTheirPlace) {
    struct Case {
        const char* name;
        float angle; // degrees about z
        bool flipX;
        float scaleX;                   // a parent's mirroring
        Color left, right, top, bottom; // clear = background there
    };
    const Color red = Color::Red(), blue = Color::Blue(), none = Color::Clear();
    // Positive angles turn anticlockwise, so 90 degrees carries the right end to the top. The last
    // case fixes the order of the steps: the flip comes first and puts red on the right, then the
    // turn lifts red to the top. Turning first and flipping afterwards would leave blue there.
    const Case cases[] = {
        {"unturned", 0.0f, false, 1.0f, red, blue, none, none},
        {"a quarter turn left puts the right half on top", 90.0f, false, 1.0f, none, none, blue, red},
        {"a quarter turn right", -90.0f, false, 1.0f, none, none, red, blue},
        {"flipped", 0.0f, true, 1.0f, blue, red, none, none},
        {"mirrored by its parent", 0.0f, false, -1.0f, blue, red, none, none},
        {"flipped and mirrored cancel", 0.0f, true, -1.0f, red, blue, none, none},
        {"turned and flipped", 90.0f, true, 1.0f, none, none, red, blue},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, camera and painter, so no banner from an earlier case can
        // show up at the probed points.
        TestWorld local;
        engine::Object& cam = local.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.SetPosition({0.0f, 0.0f, -10.0f});
        cam.AddComponent<engine::Camera>().backgroundColor = Color::Black();
        engine::Object& parent = local.CreateObject("Parent");
        // The mirroring sits on the parent and the turn on the child, so the painter has to
        // combine the scale and rotation of the whole hierarchy, not just the sprite's own.
        parent.transform.SetLocalScale({c.scaleX, 1.0f, 1.0f});
        engine::Object& o = parent.CreateChild("Banner");
        o.transform.SetLocalEulerAngles({0.0f, 0.0f, c.angle});
        engine::SpriteRenderer& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = TwoColourSprite();
        r.flipX = c.flipX;
        FramePainter localPainter(local.runtime);
        FrameImage frame(200, 200);
        localPainter.Paint(frame);
        // A clear colour in the table is a marker, not something to look for: it means the
        // camera's black background must show at that point.
        auto expect = [&](int x, int y, Color want, const char* where) {
            const Color got = frame.GetPixel(x, y);
            if (want == none)
                EXPECT_TRUE(Near(got, Color::Black())) << c.name << ": " << where << " shows the background";
            else
                EXPECT_TRUE(Near(got, want))
                    << c.name << ": " << where << " " << got.r << "," << got.g << "," << got.b;
        };
        // The probes lie 15 pixels from the centre, which is within the image's reach of 20 along
        // its length but beyond its reach of 10 across. An unturned image therefore misses the top
        // and bottom probes, and one turned by a quarter misses the left and right ones.
        expect(85, 100, c.left, "left");
        expect(115, 100, c.right, "right");
        expect(100, 85, c.top, "top");
        expect(100, 115, c.bottom, "bottom");
    }
}

TEST_F(FramePainterTest, ATurnedPlaceholderCoversItsDiamondNotItsBox) {
    engine::SpriteRenderer& r = AddSprite("Diamond", {0.0f, 0.0f, 0.0f});
    r.GetTransform().SetLocalScale({4.0f, 4.0f, 1.0f}); // 80 px square
    r.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    FrameImage frame(200, 200);
    painter.Paint(frame);
    const Color colour = FramePainter::PlaceholderColor("Diamond");
    EXPECT_TRUE(Near(frame.GetPixel(100, 100), colour));
    // The corner reaches 40 x 1.414, about 56 pixels, above the centre, and row 48 is 52 above it.
    // An unturned square would stop at 40 and leave this pixel black.
    EXPECT_TRUE(Near(frame.GetPixel(100, 48), colour)) << "a corner points up, 56 px above the centre";
    // This pixel is 36 away from the centre in both directions, inside the unturned square's 40.
    // The diamond only covers points whose two distances add up to about 56 at most, and here they
    // add up to 72.
    EXPECT_TRUE(Near(frame.GetPixel(64, 64), {0, 0, 0, 1})) << "the unturned box's corner stays clear";
}

TEST_F(FramePainterTest, ParticlesShowAsDotsAndFastOnesAsStreaks) {
    AddSprite("Ground", {0.0f, 0.0f, 0.0f});
    engine::Object& o = world.CreateObject("Rain");
    o.transform.SetPosition({-3.0f, 0.0f, 0.0f});
    engine::ParticleSystem& rain = o.AddComponent<engine::ParticleSystem>();
    rain.startColor = {0.0f, 1.0f, 1.0f, 1.0f};
    // Without speed the particle stays at its emitter, world x -3, which is column 40 and well
    // clear of the ground sprite.
    rain.startSpeed = 0.0f;
    rain.startSize = 0.2f; // 4 px across
    rain.Emit(1);
    FrameImage frame(200, 200);
    painter.Paint(frame);
    // Particles are drawn above the sprites.
    EXPECT_TRUE(Near(frame.GetPixel(40, 100), {0, 1, 1, 1}));
    EXPECT_TRUE(Near(frame.GetPixel(40, 90), {0, 0, 0, 1})) << "a still particle stays a small dot";

    // Removing the still particle makes the next one emitted the first in the list, which is the
    // one read below.
    rain.Clear();
    rain.startSpeed = 100.0f; // falls 4 units in the streak's moment: an 80 px streak behind it
    rain.Emit(1);
    // Position and velocity are read back from the particle, so the check does not depend on which
    // way the system sends it.
    const engine::Vector3 at = rain.Particles()[0].position;
    const engine::Vector3 velocity = rain.Particles()[0].velocity;
    painter.Paint(frame);
    // Halfway along the streak, counted back from where the particle is.
    const engine::Vector3 mid = at - velocity * (engine::ParticleMark::kStreakSeconds * 0.5f);
    // Screen points count y from the bottom and frame rows from the top, hence 199 - y below:
    // screen y 0 is row 199.
    const engine::Vector3 screen = camera->WorldToScreenPoint(mid);
    EXPECT_TRUE(
        Near(frame.GetPixel(static_cast<int>(screen.x), 199 - static_cast<int>(screen.y)), {0, 1, 1, 1}));

    o.layer = 5;
    // The mask clears bit 5 alone, so the camera still sees the other layers.
    camera->cullingMask = ~(1u << 5);
    painter.Paint(frame);
    EXPECT_TRUE(
        Near(frame.GetPixel(static_cast<int>(screen.x), 199 - static_cast<int>(screen.y)), {0, 0, 0, 1}))
        << "a layer the camera does not see is not drawn";
}

TEST_F(FramePainterTest, ScreenEffectsTintAndWobbleTheWorldButNotTheInterface) {
    // The left half of the frame is lit, the right half dark: the edge between them shows a wobble.
    engine::SpriteRenderer& wall = AddSprite("Wall", {-2.5f, 0.0f, 0.0f}, {1, 1, 1, 1});
    // Five units wide around x -2.5 puts the wall's right edge at world x 0, which is column 100,
    // and ten units high fills the frame from top to bottom.
    wall.GetTransform().SetLocalScale({5.0f, 10.0f, 1.0f});
    engine::Object& canvas = AddCanvas();
    engine::Object& badge = AddPanel(canvas, "Badge", {0.0f, 0.0f}, {0.1f, 0.1f}); // bottom-left 20 px
    badge.AddComponent<engine::ui::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    engine::RenderSystem& render = world.runtime.GetSystem<engine::RenderSystem>();
    FrameImage still(200, 200);
    painter.Paint(still);

    render.screenEffects.tint = {1.0f, 0.0f, 0.0f, 0.5f};
    FrameImage tinted(200, 200);
    painter.Paint(tinted);
    const Color lit = FramePainter::PlaceholderColor("Wall");
    // A tint of alpha 0.5 keeps half of the picture and adds half of the tint: red gains 0.5,
    // green gains nothing, and the black background ends at 0.5 red.
    EXPECT_NEAR(tinted.GetPixel(50, 50).r, lit.r * 0.5f + 0.5f, 0.02f);
    EXPECT_NEAR(tinted.GetPixel(50, 50).g, lit.g * 0.5f, 0.02f);
    EXPECT_NEAR(tinted.GetPixel(150, 50).r, 0.5f, 0.02f) << "the background is tinted too";
    EXPECT_TRUE(Near(tinted.GetPixel(5, 195), {0, 1, 0, 1})) << "the interface stays as it is";

    // The tint is dropped before the wobble is set, so that any difference from the still picture
    // comes from the wobble alone.
    render.screenEffects = {};
    render.screenEffects.wobble = 0.05f; // up to 10 px
    FrameImage wobbled(200, 200);
    painter.Paint(wobbled);
    int movedRows = 0;
    // The two columns lie 5 pixels either side of the edge at column 100. A row counts as moved
    // when the edge has shifted far enough to cross one of them, and the loop ends where the
    // badge's rows begin.
    for (int y = 0; y < 180; ++y)
        if (!Near(wobbled.GetPixel(95, y), still.GetPixel(95, y)) ||
            !Near(wobbled.GetPixel(105, y), still.GetPixel(105, y)))
            ++movedRows;
    EXPECT_GT(movedRows, 20) << "the edge between light and dark moves in many rows";
    EXPECT_TRUE(Near(wobbled.GetPixel(5, 195), {0, 1, 0, 1}));

    render.screenEffects = {};
    FrameImage again(200, 200);
    painter.Paint(again);
    // The bytes must match exactly, with no tolerance, so the painter may carry nothing over from
    // the tinted and wobbled frames.
    EXPECT_EQ(again.Pixels(), still.Pixels()) << "cleared effects leave the picture as it was";
}

TEST_F(FramePainterTest, PlaceholderColoursAreStablePerName) {
    // Other tests depend on this: they ask for a sprite's colour again by name and compare it with
    // painted pixels.
    EXPECT_EQ(FramePainter::PlaceholderColor("Tree"), FramePainter::PlaceholderColor("Tree"));
    EXPECT_NE(FramePainter::PlaceholderColor("Tree"), FramePainter::PlaceholderColor("Rock"));
}

TEST_F(FramePainterTest, CanvasesDrawAboveTheWorldFadedByTheirGroup) {
    AddSprite("Ground", {0.0f, 0.0f, 0.0f});
    engine::Object& canvas = AddCanvas();
    // The anchors run from corner to corner, so the panel hides the ground sprite completely while
    // it is drawn.
    engine::Object& panel = AddPanel(canvas, "Fader", {0.0f, 0.0f}, {1.0f, 1.0f});
    panel.AddComponent<engine::ui::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    FrameImage frame(200, 200);
    EXPECT_TRUE(Near(Paint(frame, 100, 100), {0, 1, 0, 1}));

    engine::ui::CanvasGroup::GetOrAddCanvasGroup(canvas).SetAlpha(0.0f);
    EXPECT_TRUE(Near(Paint(frame, 100, 100), FramePainter::PlaceholderColor("Ground")));
    // The group goes back to full alpha first, so that only the disabled canvas can explain why
    // the ground shows again.
    engine::ui::CanvasGroup::GetOrAddCanvasGroup(canvas).SetAlpha(1.0f);
    canvas.GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Near(Paint(frame, 100, 100), FramePainter::PlaceholderColor("Ground")));
}

TEST_F(FramePainterTest, AnEmptyRenderTextureReadsBlackAndNoTextureShowsTheColour) {
    engine::Object& canvas = AddCanvas();
    engine::Object& video = AddPanel(canvas, "Video", {0.0f, 0.0f}, {0.5f, 1.0f});
    engine::Object& plain = AddPanel(canvas, "Plain", {0.5f, 0.0f}, {1.0f, 1.0f});
    // The grey background tells the outcomes apart: a skipped video panel would read 0.5, whereas
    // an empty texture that is really drawn reads black.
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
    engine::ui::RawImage& screen = video.AddComponent<engine::ui::RawImage>();
    screen.texture = std::make_shared<engine::RenderTexture>(64, 36); // a video's, never drawn into
    plain.AddComponent<engine::ui::RawImage>().color = {1.0f, 1.0f, 0.0f, 1.0f};
    FrameImage frame(200, 200);
    EXPECT_TRUE(Near(Paint(frame, 50, 100), {0, 0, 0, 1})) << "not a white screen while a video loads";
    EXPECT_TRUE(Near(frame.GetPixel(150, 100), {1, 1, 0, 1}));
}

TEST_F(FramePainterTest, RichTextColourShows) {
    if (!engine::sdl::FontLibrary().Ready()) GTEST_SKIP() << "no DejaVu font on this machine";
    engine::Object& canvas = AddCanvas();
    engine::Object& label = AddPanel(canvas, "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::ui::Text& text = label.AddComponent<engine::ui::Text>();
    text.text = "<color=#FF0000>WWW</color> <size=10>ok</size>";
    text.fontSize = 60.0f;
    FrameImage frame(200, 200);
    painter.Paint(frame);
    int red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = frame.GetPixel(x, y);
            // Strong red with hardly any green or blue counts the solid parts of the letters. Edge
            // pixels that fade into the black background fall below 0.8 and are left out.
            if (c.r > 0.8f && c.g < 0.2f && c.b < 0.2f) ++red;
        }
    EXPECT_GT(red, 100) << "the coloured word is drawn in its tag's colour";

    text.maxVisibleCharacters = 0;
    painter.Paint(frame);
    // The scene holds nothing but this label, so hiding its characters leaves one flat background
    // colour.
    EXPECT_FALSE(frame.HasDetail()) << "no visible characters, nothing drawn";
}

// The screenshot: a few coloured sprites and a canvas text, written as a PNG that is not blank.
TEST_F(FramePainterTest, ScreenshotOfASmallSceneIsNotBlank) {
    AddSprite("Red", {-2.0f, 0.0f, 0.0f}, {1, 0.2f, 0.2f, 1});
    AddSprite("Green", {0.0f, 1.0f, 0.0f}, {0.2f, 1, 0.2f, 1});
    AddSprite("Blue", {2.0f, -1.0f, 0.0f}, {0.2f, 0.2f, 1, 1});
    engine::Object& canvas = AddCanvas();
    engine::Object& label = AddPanel(canvas, "Title", {0.0f, 0.7f}, {1.0f, 1.0f});
    engine::ui::Text& text = label.AddComponent<engine::ui::Text>();
    text.text = "Zad";
    text.fontSize = 40.0f;
    text.alignment = engine::ui::TextAlignment::Center;
    world.StepFrames(3);

    FrameImage frame(200, 200);
    painter.Paint(frame);
    const std::string path = world.dataFolder.Path("shot.png");
    ASSERT_TRUE(frame.WritePng(path));
    std::optional<engine::Png::Image> read = engine::Png::Read("shot.png");
    // The later lines dereference the image, so a failed read has to end the test here.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 200);
    EXPECT_EQ(read->height, 200);
    EXPECT_TRUE(frame.HasDetail());
    // Counts the pixels whose colour differs from the first one, a background corner; the loop
    // starts at 4 to pass over that pixel's own bytes. The three sprites cover 3 x 400 = 1200
    // pixels without overlapping, so the limit of 1000 can be met even if no text is drawn.
    size_t distinct = 0;
    for (size_t i = 4; i < read->rgba.size(); i += 4)
        if (read->rgba[i] != read->rgba[0] || read->rgba[i + 1] != read->rgba[1] ||
            read->rgba[i + 2] != read->rgba[2])
            ++distinct;
    EXPECT_GT(distinct, 1000u);
}

TEST_F(FramePainterTest, AFailedScreenshotWriteSaysSo) {
    FrameImage frame(8, 8);
    // The folders in this path were never created, so opening the file fails. The failure has to
    // come back as false together with a log entry.
    EXPECT_FALSE(frame.WritePng(world.dataFolder.Path("missing/folder/shot.png")));
    EXPECT_TRUE(world.log.Contains("could not be written"));
}

TEST_F(FramePainterTest, BadFrameSizesFallBackToARealImage) {
    // One size is too small and the other too large. Both are brought into range, and the buffer
    // must match the corrected sizes at four bytes per pixel.
    FrameImage frame(-5, 100000);
    EXPECT_GE(frame.Width(), 1);
    EXPECT_LE(frame.Height(), 8192);
    EXPECT_EQ(frame.Pixels().size(), static_cast<size_t>(frame.Width()) * frame.Height() * 4);
}

// The same frame shown in a window, under SDL's dummy video driver when no display is there.
TEST_F(FramePainterTest, AWindowShowsTheFrame) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !driver) setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The software renderer keeps the test off the GPU drivers, which keep allocations until exit.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    engine::sdl::SdlWindow window;
    // SDL reads the driver variable when video starts and the renderer hint when a renderer is
    // created, so both are set before the window opens.
    if (!window.Open("Zad test", 200, 200)) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    AddSprite("Red", {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
    engine::sdl::DrawList list;
    painter.Describe(list, 200, 200);
    EXPECT_TRUE(window.Show(list));
    // The list is described anew from an unchanged scene, so the second call has the same picture
    // to show and reports that it drew nothing.
    painter.Describe(list, 200, 200);
    EXPECT_FALSE(window.Show(list)) << "a still frame is not drawn again";
    // The frame starts at 1 x 1, so a width of 200 afterwards shows that the capture resized it to
    // fit the window.
    FrameImage shot(1, 1);
    ASSERT_TRUE(window.Capture(list, shot));
    EXPECT_EQ(shot.Width(), 200);
    // The tint multiplies the placeholder channel by channel, so only its red part is expected.
    EXPECT_TRUE(Near(shot.GetPixel(100, 100), FramePainter::PlaceholderColor("Red") * Color(1, 0, 0, 1)))
        << "the window shows what a headless frame shows";
    EXPECT_TRUE(Near(shot.GetPixel(5, 5), {0, 0, 0, 1}));
    // Only a test that found no driver chosen removes the variable, so a choice made outside
    // survives. Where a display exists and nothing was set, this call changes nothing.
    if (!driver) unsetenv("SDL_VIDEODRIVER");
}
