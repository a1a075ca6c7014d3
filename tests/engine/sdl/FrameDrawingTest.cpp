// What the SDL painter draws: pictures of textures and atlases, tile grounds, lights, videos, lines,
// clipped scroll views and the interface over the world, read back from the software frame and, for
// the graphics card's way of drawing, from SDL's renderer drawing the same list.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SoftwareFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestWorld.h"
#include <SDL.h>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using engine::Color;
using engine::sdl::DrawList;
using engine::sdl::FrameImage;
using engine::sdl::FramePainter;

namespace {

// Alpha is not compared, so the expected colours may carry any alpha. The default tolerance of
// 0.03 is about 7 of the 255 steps of a channel, which absorbs rounding in blending and scaling.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Used in failure messages; like Near it leaves alpha out.
std::string Show(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A plain sum from 0 to 3, good for comparing two pixels but not a measure of perceived light.
float Brightness(Color c) {
    return c.r + c.g + c.b;
}

// A texture of 2 x 2 cells of `cell` pixels: red and green at the bottom, blue and yellow above.
std::shared_ptr<engine::Texture2D> Quarters(int cell) {
    auto texture = std::make_shared<engine::Texture2D>(cell * 2, cell * 2);
    const Color colours[4] = {Color::Red(), Color::Green(), Color::Blue(), {1, 1, 0, 1}};
    // Integer division picks the cell. With cells of 8, pixel (9, 3) gives 0 * 2 + 1 = 1, green,
    // and pixel (3, 9) gives 1 * 2 + 0 = 2, blue.
    for (int y = 0; y < cell * 2; ++y)
        for (int x = 0; x < cell * 2; ++x)
            texture->SetPixel(x, y, colours[(y / cell) * 2 + x / cell]);
    return texture;
}

// A camera showing 10 x 10 units on a 200 x 200 frame: 20 pixels per unit, the origin in the middle.
class FrameDrawingTest : public ::testing::Test {
protected:
    // The world, painter and frame are already built when this body runs, because members are
    // initialised before it.
    FrameDrawingTest() {
        engine::Object& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = Color::Black();
    }

    // The returned reference points at the component on the new object, so tests can go on
    // changing it between paints.
    engine::SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                      engine::Vector3 at = {}) {
        engine::Object& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        engine::SpriteRenderer& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = std::move(sprite);
        return r;
    }

    // A flat square of `units` a side.
    engine::SpriteRenderer& AddSquare(const std::string& name, engine::Vector3 at, Color color,
                                      float units = 1.0f) {
        // The sprite has a size but no texture, at 100 pixels a unit: 3 units ask for 300 x 300
        // pixels. With nothing to show, the painter fills it with PlaceholderColor of the name,
        // which is what tests using a white tint compare against.
        engine::SpriteRenderer& r =
            AddSprite(name, engine::Sprite::Create(name, 100.0f * units, 100.0f * units), at);
        r.color = color;
        return r;
    }

    engine::Object& AddCanvas() {
        engine::Object& root = world.CreateObject("Canvas");
        root.AddComponent<engine::ui::RectTransform>();
        // The reference size equals the frame's, so one canvas unit is one pixel.
        root.AddComponent<engine::ui::Canvas>().referenceResolution = {200.0f, 200.0f};
        return root;
    }

    // Anchors are fractions of the parent counted from its bottom left, and the zero sizeDelta
    // makes the panel fill exactly the space between them. On the 200 x 200 canvas, (0, 0.9) to
    // (0.1, 1) is the 20 x 20 pixel square at the frame's top left.
    engine::Object& AddPanel(engine::Object& parent, const std::string& name, engine::Vector2 min,
                             engine::Vector2 max) {
        engine::Object& o = parent.CreateChild(name);
        engine::ui::RectTransform& rect = o.AddComponent<engine::ui::RectTransform>();
        rect.anchorMin = min;
        rect.anchorMax = max;
        rect.sizeDelta = {0.0f, 0.0f};
        return o;
    }

    // Overwrites the shared frame. At reads that frame, so its answers are as old as the last
    // Paint or Read into it, and a test must paint again after changing the scene.
    const FrameImage& Paint() {
        painter.Paint(frame);
        return frame;
    }

    // Row 0 is the top of the frame, so the world point (x, y) is found at (100 + 20x, 100 - 20y).
    Color At(int x, int y) const { return frame.GetPixel(x, y); }

    TestWorld world;
    engine::Camera* camera = nullptr;
    // Built from the world's runtime, so it has to stay declared after world; members are also
    // destroyed in reverse order, which lets the painter go first.
    FramePainter painter{world.runtime};
    FrameImage frame{200, 200};
};

} // namespace

TEST_F(FrameDrawingTest, AtlasRegionsLandByTheirPivotAndPixelsPerUnit) {
    // The top-right (yellow) cell of an atlas of 8-pixel cells, 8 pixels a unit, pivot at its
    // bottom-left corner: one unit square from the origin up and right.
    auto atlas = Quarters(8);
    // 8 pixels at 8 a unit is one unit, or 20 frame pixels: columns 100 to 120 and rows 80 to 100.
    // The pixel (110, 90) tested below is its middle.
    AddSprite("Yellow", engine::Sprite::Create(atlas, {8, 8, 8, 8}, {0.0f, 0.0f}, 8.0f));
    // The bottom-left (red) cell, 4 pixels a unit and centred: two units wide around (-2, -2).
    AddSprite("Red", engine::Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f}, 4.0f), {-2.0f, -2.0f, 0.0f});
    // The red sprite is 40 pixels wide around (60, 140), so it covers columns 40 to 80 and rows
    // 120 to 160. That puts (42, 158) just inside its corner and (38, 162) just outside.
    Paint();
    EXPECT_TRUE(Near(At(110, 90), {1, 1, 0, 1})) << Show(At(110, 90));
    EXPECT_TRUE(Near(At(90, 90), Color::Black())) << "left of the pivot stays clear";
    EXPECT_TRUE(Near(At(60, 140), Color::Red())) << Show(At(60, 140));
    EXPECT_TRUE(Near(At(42, 158), Color::Red())) << "the red square reaches a unit out from its centre";
    EXPECT_TRUE(Near(At(38, 162), Color::Black()));
}

TEST_F(FrameDrawingTest, TintAndAlphaMultiplyThePicture) {
    struct Case {
        Color tint;
        Color expected; // over black, for a white texture
    };
    // Over black the result is the tint times its own alpha: green at 0.25 gives 1 * 0.25 = 0.25,
    // and alpha 0 leaves the background.
    const Case cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{1, 0, 0, 1}, {1, 0, 0, 1}},
        {{1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {{0, 1, 0, 0.25f}, {0, 0.25f, 0, 1}},
        {{1, 1, 1, 0}, {0, 0, 0, 1}},
    };
    auto white = std::make_shared<engine::Texture2D>(4, 4);
    white->Fill(Color::White());
    engine::SpriteRenderer& r =
        AddSprite("White", engine::Sprite::Create(white, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f));
    // One renderer and one texture serve all cases, so the tint is the one thing that changes
    // between paints.
    for (const Case& c : cases) {
        r.color = c.tint;
        Paint();
        EXPECT_TRUE(Near(At(100, 100), c.expected)) << Show(c.tint) << " gave " << Show(At(100, 100));
    }
}

TEST_F(FrameDrawingTest, ChangedPixelsShowAndStillOnesAreNotSentAgain) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->Fill(Color::Red());
    AddSprite("Sign", engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f));
    // Drawn through a SoftwareFrame of the test's own, because its drawer counts the textures it
    // sends.
    engine::sdl::SoftwareFrame software(200, 200);
    ASSERT_TRUE(software.Ready());
    DrawList list;
    for (int i = 0; i < 3; ++i) {
        painter.Describe(list, 200, 200);
        software.Draw(list);
    }
    // An upper limit and not an exact count, so a drawer that needs no upload at all would pass
    // too.
    const long long sent = software.Drawer()->Uploads();
    EXPECT_LE(sent, 1) << "a texture that stays the same is sent once";
    software.Read(frame);
    EXPECT_TRUE(Near(At(100, 100), Color::Red()));

    // The texture object stays the same and its pixels change, so the drawer has to notice new
    // contents and cannot go by the pointer alone.
    texture->Fill(Color::Blue());
    painter.Describe(list, 200, 200);
    software.Draw(list);
    software.Read(frame);
    EXPECT_TRUE(Near(At(100, 100), Color::Blue())) << "changed pixels show on the next frame";
}

TEST_F(FrameDrawingTest, TileGroundSortsWithTheSprites) {
    engine::Object& ground = world.CreateObject("Ground");
    engine::Tilemap& map = ground.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& tiles = ground.AddComponent<engine::TilemapRenderer>();
    tiles.sortingLayerName = "Ground";
    auto atlas = Quarters(4);
    auto grass = engine::Sprite::Create(atlas, {4, 0, 4, 4}, {0.5f, 0.5f}, 4.0f); // green
    auto water = engine::Sprite::Create(atlas, {0, 4, 4, 4}, {0.5f, 0.5f}, 4.0f); // blue
    // Ten by ten cells cover the whole 10 x 10 unit view: water left of the middle, grass right of
    // it.
    for (int x = -5; x < 5; ++x)
        for (int y = -5; y < 5; ++y)
            map.SetTile({x, y, 0}, x < 0 ? water : grass);
    map.SetTile({2, 2, 0}, nullptr);                      // a hole shows the background
    AddSquare("Rock", {3.5f, -3.5f, 0.0f}, {1, 1, 1, 1}); // the default layer: above the ground
    // By the same mapping the rock at (3.5, -3.5) is centred on pixel (170, 170) and this one on
    // (30, 170).
    engine::SpriteRenderer& under = AddSquare("Shadow", {-3.5f, -3.5f, 0.0f}, {1, 0, 1, 1});
    under.sortingLayerName = "Background"; // below the ground: hidden
    // The shadow was added after the ground, so drawing in order of creation would put it on top;
    // the layer alone hides it.
    Paint();
    EXPECT_TRUE(Near(At(50, 100), Color::Blue())) << Show(At(50, 100));
    EXPECT_TRUE(Near(At(150, 100), Color::Green())) << Show(At(150, 100));
    // Cell (2, 2) covers columns 140 to 160 and rows 40 to 60, and this is its middle.
    EXPECT_TRUE(Near(At(150, 50), Color::Black())) << "no tile at cell (2, 2)";
    EXPECT_TRUE(Near(At(170, 170), FramePainter::PlaceholderColor("Rock"))) << Show(At(170, 170));
    EXPECT_TRUE(Near(At(30, 170), Color::Blue())) << "a sprite on a lower layer stays under the ground";

    map.color = {1, 1, 1, 0.5f};
    Paint();
    // Green at half alpha over the black background: 1 * 0.5 = 0.5.
    EXPECT_TRUE(Near(At(150, 100), {0, 0.5f, 0, 1})) << "the tile map's colour tints every tile";
}

TEST_F(FrameDrawingTest, SlicedImagesKeepTheirCornersAndStretchTheMiddle) {
    // A 6-pixel picture: a 2-pixel red rim around a blue middle, sliced at its rim.
    auto texture = std::make_shared<engine::Texture2D>(6, 6);
    // Pixels 0, 1, 4 and 5 in either direction are rim, which leaves a 2 x 2 middle.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            texture->SetPixel(x, y, x < 2 || y < 2 || x > 3 || y > 3 ? Color::Red() : Color::Blue());
    auto sprite = engine::Sprite::Create(texture, {0, 0, 6, 6}, {0.5f, 0.5f}, 100.0f);
    // The slice lines, two sprite pixels in from each side, matching the red rim painted above.
    sprite->border = {2, 2, 2, 2};
    engine::Object& canvas = AddCanvas();
    engine::Object& panel = AddPanel(canvas, "Panel", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::ui::Image& image = panel.AddComponent<engine::ui::Image>();
    image.sprite = sprite;
    image.type = engine::ui::ImageType::Sliced;
    Paint();
    // The rim stays two canvas units (two pixels here) wide however large the panel is.
    EXPECT_TRUE(Near(At(1, 100), Color::Red())) << Show(At(1, 100));
    EXPECT_TRUE(Near(At(100, 198), Color::Red()));
    // Column 4 lies just past the fixed rim. Had the picture been stretched whole, the rim would
    // be about 66 pixels wide and this point red.
    EXPECT_TRUE(Near(At(4, 100), Color::Blue())) << Show(At(4, 100));
    EXPECT_TRUE(Near(At(100, 100), Color::Blue()));

    // Drawn whole, 2 of 6 pixels become 200 * 2 / 6, about 66 columns, so column 40, which was in
    // the blue middle while sliced, falls into the rim.
    image.type = engine::ui::ImageType::Simple;
    Paint();
    EXPECT_TRUE(Near(At(40, 100), Color::Red())) << "stretched whole, the rim takes a third";
}

TEST_F(FrameDrawingTest, AGlobalLightTintsTheWorldAndPointLightsBrightenAroundThem) {
    // Ten units a side fills the view, so the points read below all show the floor unless the
    // badge lies over them.
    engine::SpriteRenderer& floor = AddSquare("Floor", {}, {1, 1, 1, 1}, 10.0f);
    floor.sprite->name = "Floor";
    // The floor's colour without light, from which the expected lit values below are worked out.
    const Color lit = FramePainter::PlaceholderColor("Floor");
    engine::Object& canvas = AddCanvas();
    AddPanel(canvas, "Badge", {0.0f, 0.9f}, {0.1f, 1.0f}).AddComponent<engine::ui::Image>().color =
        Color::Green();

    Paint();
    EXPECT_TRUE(Near(At(100, 100), lit)) << "no light: the world as it is";

    engine::Object& sky = world.CreateObject("Night");
    engine::Light2D& night = sky.AddComponent<engine::Light2D>();
    night.lightType = engine::Light2DType::Global;
    night.color = {0.2f, 0.3f, 0.6f, 1.0f};
    Paint();
    // A global light multiplies channel by channel, so the floor's red is kept at 0.2 of itself,
    // green at 0.3 and blue at 0.6.
    EXPECT_TRUE(Near(At(100, 100), {lit.r * 0.2f, lit.g * 0.3f, lit.b * 0.6f, 1}, 0.02f))
        << Show(At(100, 100));
    EXPECT_TRUE(Near(At(5, 5), Color::Green())) << "the interface is not lit";

    // Intensity multiplies the light's colour: 0.2, 0.3 and 0.6 become 0.1, 0.15 and 0.3.
    night.intensity = 0.5f;
    Paint();
    EXPECT_TRUE(Near(At(100, 100), {lit.r * 0.1f, lit.g * 0.15f, lit.b * 0.3f, 1}, 0.02f))
        << "intensity scales it";

    engine::Object& lamp = world.CreateObject("Lamp");
    lamp.transform.SetPosition({2.0f, -2.0f, 0.0f}); // (140, 140) on the frame
    engine::Light2D& glow = lamp.AddComponent<engine::Light2D>();
    glow.color = {1.0f, 0.9f, 0.6f, 1.0f};
    glow.pointLightInnerRadius = 0.5f;
    // Two units are 40 pixels. From the lamp at (140, 140), the point (140, 176) is 36 pixels away
    // and just inside the rim, while (140, 190) is 50 away and outside.
    glow.pointLightOuterRadius = 2.0f;
    Paint();
    // Copied out before the next Paint overwrites the frame. (60, 60) is far outside the lamp's
    // reach and stands for the night alone.
    const Color dark = At(60, 60), near = At(140, 140), edge = At(140, 176);
    // The margin of 0.5 is on the sum of three channels, so a slight change from rounding cannot
    // pass for lamplight.
    EXPECT_GT(Brightness(near), Brightness(dark) + 0.5f) << "a lamp lights the ground under it";
    EXPECT_GT(Brightness(near), Brightness(edge)) << "and fades towards its rim";
    EXPECT_TRUE(Near(At(140, 190), At(60, 60))) << "past its radius the night stays";

    lamp.SetActive(false);
    Paint();
    EXPECT_TRUE(Near(At(140, 140), At(60, 60))) << "a lamp switched off adds nothing";
}

TEST_F(FrameDrawingTest, TheInterfaceDrawsOverWorldParticles) {
    engine::Object& o = world.CreateObject("Sparkles");
    engine::ParticleSystem& sparkles = o.AddComponent<engine::ParticleSystem>();
    sparkles.startColor = Color::White();
    sparkles.startSpeed = 0.0f;
    sparkles.startSize = 2.0f;
    sparkles.Emit(1); // a dot 10 pixels across at the centre of the screen
    engine::Object& canvas = AddCanvas();
    // The menu spans 0.49 to 0.51 of 200, which is pixels 98 to 102. It is smaller than the dot,
    // so the particle shows at (100, 104) while the middle is covered.
    engine::Object& menu = AddPanel(canvas, "PauseMenu", {0.49f, 0.49f}, {0.51f, 0.51f});
    menu.AddComponent<engine::ui::Image>().color = {0.1f, 0.1f, 0.4f, 1.0f};
    Paint();
    EXPECT_TRUE(Near(At(100, 100), {0.1f, 0.1f, 0.4f, 1}))
        << "the menu covers the particle: " << Show(At(100, 100));
    EXPECT_TRUE(Near(At(100, 104), Color::White()))
        << "the particle shows around the menu: " << Show(At(100, 104));
}

TEST_F(FrameDrawingTest, APlayingVideoShowsADarkFrame) {
    // Grey, so that the dark video frame can be told from the bare background.
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
    AddSquare("Tree", {3.0f, 0.0f, 0.0f}, {1, 1, 1, 1});
    engine::Object& o = world.CreateObject("Video");
    engine::VideoPlayer& player = o.AddComponent<engine::VideoPlayer>();
    player.SetClip(std::make_shared<engine::VideoClip>("Intro", 12.0));
    Paint();
    EXPECT_TRUE(Near(At(20, 20), {0.5f, 0.5f, 0.5f, 1})) << "before it plays the background shows";

    player.Play();
    Paint();
    // The corner shows what lies behind the world; the tree at (160, 100) has to stay visible in
    // front of the video.
    EXPECT_TRUE(Near(At(20, 20), Color::Black())) << "drawn on the camera's far plane: dark behind the world";
    EXPECT_TRUE(Near(At(160, 100), FramePainter::PlaceholderColor("Tree")));

    // Into a render texture shown by a raw image: the picture is dark while it plays.
    player.Stop();
    auto screen = std::make_shared<engine::RenderTexture>(16, 9);
    screen->Create();
    // White, so the raw image has something bright to show until the player writes its dark frame
    // into the texture.
    screen->Fill(Color::White());
    player.renderMode = engine::VideoRenderMode::RenderTexture;
    // The player writes to this texture and the raw image below shows the same one; that shared
    // object is the whole link between them.
    player.targetTexture = screen;
    engine::Object& canvas = AddCanvas();
    AddPanel(canvas, "Screen", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<engine::ui::RawImage>().texture =
        screen;
    Paint();
    EXPECT_TRUE(Near(At(100, 100), Color::White()));
    // The panel fills the canvas, so a dark middle can now come only through the raw image.
    player.Play();
    Paint();
    EXPECT_TRUE(Near(At(100, 100), Color::Black())) << Show(At(100, 100));
}

TEST_F(FrameDrawingTest, LinesDrawBetweenTheirPoints) {
    engine::Object& o = world.CreateObject("Rope");
    engine::LineRenderer& line = o.AddComponent<engine::LineRenderer>();
    // Three points make two segments: from pixel (20, 100) to (180, 100), then up to (180, 20).
    line.SetPositions({{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 0.0f}});
    line.startWidth = line.endWidth = 0.5f; // 10 pixels
    line.startColor = line.endColor = {1.0f, 0.5f, 0.0f, 1.0f};
    Paint();
    EXPECT_TRUE(Near(At(60, 100), {1, 0.5f, 0, 1})) << Show(At(60, 100));
    EXPECT_TRUE(Near(At(180, 50), {1, 0.5f, 0, 1})) << "the second segment goes up";
    // The line is 10 pixels thick, so it covers about rows 95 to 105 and row 120 is well clear of
    // it.
    EXPECT_TRUE(Near(At(60, 120), Color::Black()));
    line.SetEnabled(false);
    Paint();
    EXPECT_TRUE(Near(At(60, 100), Color::Black()));
}

namespace {

// A mesh of one triangle, or of one square in two triangles, around the pivot.
class MeshShape final : public engine::ui::MeshGraphic {
public:
    bool square = false;
    // Counts the calls of OnPopulateMesh, which tells a kept mesh from one built again.
    int built = 0;

protected:
    // Corners are appended while triangles is assigned, so the indices 0 to 3 mean these corners
    // only if vertices is empty when this is called.
    void OnPopulateMesh(engine::Vector2 rectSize) override {
        ++built;
        // Half the width is used in both directions, so the shape is square whatever the height of
        // the rect.
        const float r = rectSize.x / 2.0f;
        for (engine::Vector2 at :
             {engine::Vector2{-r, -r}, engine::Vector2{r, -r}, engine::Vector2{-r, r}, engine::Vector2{r, r}})
            vertices.push_back({at, color});
        // Corners are numbered bottom left, bottom right, top left, top right. The first triangle
        // takes 0, 1 and 2; the second takes 1, 3 and 2 and fills the top right half.
        triangles = {0, 1, 2};
        if (square) triangles.insert(triangles.end(), {1, 3, 2});
    }
};

} // namespace

TEST_F(FrameDrawingTest, AGraphicThatBuildsItsOwnMeshDrawsItsTriangles) {
    engine::Object& canvas = AddCanvas();
    engine::Object& panel = AddPanel(canvas, "Mesh", {0.5f, 0.5f}, {0.5f, 0.5f});
    // Both anchors are the canvas's middle, so here sizeDelta is the whole size: 80 units give the
    // box from pixel 60 to 140 in each direction.
    panel.GetComponent<engine::ui::RectTransform>()->sizeDelta = {80.0f, 80.0f};
    MeshShape& shape = panel.AddComponent<MeshShape>();
    shape.color = {0.0f, 0.8f, 1.0f, 1.0f};
    Paint();
    // The frame is top-down: the triangle's right angle is at the bottom left of the box (60, 140).
    EXPECT_TRUE(Near(At(70, 130), shape.color)) << "inside the triangle: " << Show(At(70, 130));
    EXPECT_TRUE(Near(At(130, 70), Color::Black())) << "the other half of the box is empty";
    EXPECT_TRUE(Near(At(30, 100), Color::Black())) << "nothing outside the box";
    EXPECT_EQ(shape.built, 1);
    Paint();
    EXPECT_EQ(shape.built, 1) << "an unchanged mesh is not built again";
    shape.square = true;
    // The graphic cannot see that square has changed, so the rebuild has to be asked for; without
    // this call the kept triangle would be drawn again.
    shape.SetVerticesDirty();
    Paint();
    EXPECT_TRUE(Near(At(130, 70), shape.color)) << "the second triangle fills the box";
    // No call to SetVerticesDirty this time: the new size alone must bring the third build. The
    // box now runs from 40 to 160, which takes in (45, 45).
    panel.GetComponent<engine::ui::RectTransform>()->sizeDelta = {120.0f, 120.0f};
    Paint();
    EXPECT_EQ(shape.built, 3) << "a new size builds the mesh again";
    EXPECT_TRUE(Near(At(45, 45), shape.color)) << Show(At(45, 45));
    shape.SetEnabled(false);
    Paint();
    EXPECT_TRUE(Near(At(100, 100), Color::Black()));
}

TEST_F(FrameDrawingTest, ScrollViewsClipTheirContent) {
    engine::Object& canvas = AddCanvas();
    // A quarter to three quarters of the canvas: pixels 50 to 150 in each direction.
    engine::Object& view = AddPanel(canvas, "View", {0.25f, 0.25f}, {0.75f, 0.75f});
    engine::ui::ScrollRect& scroll = view.AddComponent<engine::ui::ScrollRect>();
    // The view is 100 pixels wide, so these anchors run from 50 - 100 = -50 to 50 + 200 = 250.
    // Unclipped, the red would cover both outer points tested below.
    engine::Object& content = AddPanel(view, "Content", {-1.0f, 0.0f}, {2.0f, 1.0f}); // wider than the view
    content.AddComponent<engine::ui::Image>().color = Color::Red();
    scroll.content =
        engine::Ref<engine::ui::RectTransform>(content.GetComponent<engine::ui::RectTransform>());
    Paint();
    EXPECT_TRUE(Near(At(100, 100), Color::Red()));
    EXPECT_TRUE(Near(At(20, 100), Color::Black())) << "content past the view is cut off";
    EXPECT_TRUE(Near(At(180, 100), Color::Black()));
}

TEST_F(FrameDrawingTest, AStillFrameListsTheSameAndAMoveChangesIt) {
    engine::SpriteRenderer& r = AddSquare("Hero", {}, {1, 1, 1, 1});
    engine::Object& canvas = AddCanvas();
    engine::ui::Text& label = AddPanel(canvas, "Label", {0, 0}, {1, 0.2f}).AddComponent<engine::ui::Text>();
    label.text = "Hello";
    // a keeps the first description as the reference, and b is described anew for each comparison.
    // That works because Describe starts a list over and does not add to it.
    DrawList a, b;
    painter.Describe(a, 200, 200);
    painter.Describe(b, 200, 200);
    EXPECT_EQ(a.Hash(), b.Hash()) << "nothing moved: the window need not draw again";
    r.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    painter.Describe(b, 200, 200);
    EXPECT_NE(a.Hash(), b.Hash());
    // Moved back first, so that the label is the one difference from a.
    r.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    label.maxVisibleCharacters = 3;
    painter.Describe(b, 200, 200);
    // Without a usable font no glyphs can be drawn, so a shorter text need not change the list and
    // the check is left out.
    if (painter.Fonts().Ready()) {
        EXPECT_NE(a.Hash(), b.Hash()) << "a text typing on is a change";
    }
    // Lets the whole text show again, so the scene is once more the one a describes and the hashes
    // must meet.
    label.maxVisibleCharacters = INT_MAX;
    painter.Describe(b, 200, 200);
    EXPECT_EQ(a.Hash(), b.Hash());
    // The label was described five times with different numbers of visible letters. One layout
    // must serve them all, so the visible count may not be part of what a layout is looked up by.
    EXPECT_EQ(painter.Texts().CachedLayouts(), 1) << "a still text is laid out once and kept";
}

// The graphics card's way of drawing (one renderer call a step, the light map and wobble on SDL's
// own layers) and the software frame's (sized copies, passes over the pixels) draw the same picture.
TEST_F(FrameDrawingTest, TheCardsWayAndTheSoftwareFramesWayDrawAlike) {
    auto atlas = Quarters(8);
    // 16 pixels at 4 a unit are 4 units, or 80 frame pixels, so both pictures are enlarged as well
    // as turned, flipped or faded.
    engine::SpriteRenderer& turned = AddSprite(
        "Turned", engine::Sprite::Create(atlas, {0, 0, 16, 16}, {0.5f, 0.5f}, 4.0f), {-2.0f, 2.0f, 0.0f});
    turned.GetTransform().SetLocalEulerAngles({0, 0, 30.0f});
    engine::SpriteRenderer& flipped = AddSprite(
        "Flipped", engine::Sprite::Create(atlas, {0, 0, 16, 16}, {0.5f, 0.5f}, 4.0f), {2.0f, 2.0f, 0.0f});
    flipped.flipX = true;
    flipped.color = {1, 1, 1, 0.6f};
    AddSquare("Block", {0.0f, -2.5f, 0.0f}, {0.8f, 0.8f, 0.8f, 1}, 3.0f);
    engine::Object& sky = world.CreateObject("Dusk");
    engine::Light2D& dusk = sky.AddComponent<engine::Light2D>();
    dusk.lightType = engine::Light2DType::Global;
    dusk.color = {0.6f, 0.5f, 0.7f, 1.0f};
    engine::Object& lamp = world.CreateObject("Lamp");
    lamp.transform.SetPosition({0.0f, -2.5f, 0.0f});
    engine::Light2D& glow = lamp.AddComponent<engine::Light2D>();
    glow.pointLightOuterRadius = 2.0f;
    world.runtime.GetSystem<engine::RenderSystem>().screenEffects.tint = {0.2f, 0.0f, 0.0f, 0.3f};
    engine::Object& canvas = AddCanvas();
    AddPanel(canvas, "Bar", {0.0f, 0.0f}, {1.0f, 0.1f}).AddComponent<engine::ui::Image>().color = {0, 0, 1,
                                                                                                   0.5f};
    // Text joins the comparison only where a font can be loaded; the rest of the scene is compared
    // in either case.
    if (painter.Fonts().Ready()) {
        engine::ui::Text& label =
            AddPanel(canvas, "Label", {0.3f, 0.85f}, {1.0f, 1.0f}).AddComponent<engine::ui::Text>();
        label.text = "WWW";
        label.fontSize = 24.0f;
        label.color = {1, 1, 0, 1};
    }

    DrawList list;
    // Described once and given to both drawers, so a difference can come only from the drawing.
    painter.Describe(list, 200, 200);
    engine::sdl::SoftwareFrame software(200, 200);
    ASSERT_TRUE(software.Ready());
    software.Draw(list);
    // Starts at 1 x 1 although the loop below reads up to column and row 197, so Read has to bring
    // the image to the frame's size.
    FrameImage fromFrame(1, 1);
    software.Read(fromFrame);

    // The comparison below reads bytes 0, 1 and 2 of a pixel as red, green and blue, which relies
    // on the byte order of kFormat.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, engine::sdl::SdlDrawer::kFormat);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // Kept in a block of its own so that the drawer is gone before the renderer it was given
        // is destroyed.
        engine::sdl::SdlDrawer card(renderer); // no surface given: every step through the renderer
        card.Draw(list);
        // SDL may queue drawing calls; presenting makes sure they have reached the surface before
        // its pixels are read.
        SDL_RenderPresent(renderer);
    }
    int differing = 0, compared = 0;
    SDL_LockSurface(surface);
    // Every third pixel from 2 to 197 gives 66 x 66 = 4356 points, so fewer than 4356 / 50 = 87 of
    // them may differ.
    for (int y = 2; y < 198; y += 3)
        for (int x = 2; x < 198; x += 3) {
            // Rows are pitch bytes apart, which may be more than 200 * 4, so the row offset must
            // not be worked out from the width.
            const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            const Color card{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
            ++compared;
            // Wider than the usual tolerance, at about 20 of 255 steps, since the two ways scale
            // and blend with different arithmetic.
            if (!Near(card, fromFrame.GetPixel(x, y), 0.08f)) ++differing;
        }
    SDL_UnlockSurface(surface);
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // Edges of turned pictures and glyphs may fall a pixel apart; the picture must not.
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared << " points differ";
}

// The software frame keeps its ground (the clear and the opaque tiles after it) from frame to frame
// and, when the camera pans, moves it and draws only what comes into view. Every frame must be the
// very picture a frame drawn whole gives, pixel for pixel: through pans in both directions by
// fractions of a pixel, tiles reaching past the screen's edges, a hole in the ground, a tinted
// second map over the first, a jump, a zoom, a tile swapped, a texture repainted and a tint changed.
TEST_F(FrameDrawingTest, TheKeptGroundDrawsWhatAWholeFrameDraws) {
    auto atlas = Quarters(4);
    auto green = engine::Sprite::Create(atlas, {4, 0, 4, 4}, {0.5f, 0.5f}, 4.0f);
    auto blue = engine::Sprite::Create(atlas, {0, 4, 4, 4}, {0.5f, 0.5f}, 4.0f);
    auto yellow = engine::Sprite::Create(atlas, {4, 4, 4, 4}, {0.5f, 0.5f}, 4.0f);
    // One tile showing all four cells, so a tile drawn even slightly out of place or turned over
    // changes the picture.
    auto whole = engine::Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f); // four colours
    engine::Object& groundObject = world.CreateObject("Ground");
    engine::Tilemap& ground = groundObject.AddComponent<engine::Tilemap>();
    groundObject.AddComponent<engine::TilemapRenderer>().sortingLayerName = "Ground";
    const std::shared_ptr<engine::Sprite> kinds[4] = {green, blue, yellow, whole};
    // The ground is 28 units across against a view of 10, which leaves room for the pans. Adding
    // 200 keeps the index from going negative, since % keeps the sign in C++: at (-14, -14) the
    // sum is -98 - 42 + 200 = 60, so kind 0. Cell (1, 2) is left as the hole.
    for (int x = -14; x < 14; ++x)
        for (int y = -14; y < 14; ++y)
            if (x != 1 || y != 2) ground.SetTile({x, y, 0}, kinds[(x * 7 + y * 3 + 200) % 4]);
    engine::Object& pathObject = world.CreateObject("Path");
    pathObject.transform.SetPosition({0.5f, 0.25f, 0.0f}); // its tiles straddle the ground's
    engine::Tilemap& path = pathObject.AddComponent<engine::Tilemap>();
    path.color = {0.9f, 0.7f, 0.5f, 1.0f}; // opaque, tinted
    engine::TilemapRenderer& pathRenderer = pathObject.AddComponent<engine::TilemapRenderer>();
    pathRenderer.sortingLayerName = "Ground";
    pathRenderer.sortingOrder = 1;
    // Integer division rounds towards zero, so x from -2 to 2 shares row 0 and the other rows take
    // three tiles at a time, a staircase crossing the view.
    for (int x = -12; x < 12; ++x) // across the screen and past its edges
        path.SetTile({x, x / 3, 0}, whole);
    // See-through and above the ground: if it were kept with the ground and moved along, it would
    // be blended twice or leave a trail.
    AddSquare("Rock", {0.5f, 0.5f, 0.0f}, {1, 1, 1, 0.7f});
    engine::Object& sky = world.CreateObject("Dusk");
    engine::Light2D& dusk = sky.AddComponent<engine::Light2D>();
    dusk.lightType = engine::Light2DType::Global;
    dusk.color = {0.7f, 0.6f, 0.8f, 1.0f};

    engine::sdl::SoftwareFrame kept(200, 200), drawnWhole(200, 200);
    ASSERT_TRUE(kept.Ready() && drawnWhole.Ready());
    // This frame draws its ground from scratch each time and is the reference for the other.
    drawnWhole.Drawer()->KeepGround(false);
    engine::Transform& view = camera->GetTransform();
    engine::Vector3 at = view.Position();
    DrawList list;
    int frameNumber = 0;
    // Draws one list into both frames and compares them byte for byte. The order of calls matters,
    // as the kept frame carries its ground over from the call before.
    auto compare = [&](const std::string& what) {
        painter.Describe(list, 200, 200);
        kept.Draw(list);
        drawnWhole.Draw(list);
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < 200; ++y) {
            const auto* a = static_cast<const std::uint8_t*>(kept.Pixels()) + y * kept.Pitch();
            const auto* b = static_cast<const std::uint8_t*>(drawnWhole.Pixels()) + y * drawnWhole.Pitch();
            // The && stops at equal pixels, so differing goes up only on a mismatch and the first
            // mismatch alone sets firstX and firstY.
            for (int x = 0; x < 200; ++x)
                if (std::memcmp(a + x * 4, b + x * 4, 4) != 0 && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        }
        EXPECT_EQ(differing, 0) << what << " (frame " << frameNumber << "): first at " << firstX << ", "
                                << firstY;
        ++frameNumber;
    };
    auto pan = [&](engine::Vector3 step, int frames, const std::string& what) {
        for (int i = 0; i < frames; ++i) {
            // The position adds up over all pans, so later ones start from fractions of a pixel.
            // At 20 pixels a unit, a step of 0.137 is 2.74 pixels.
            at = at + step;
            view.SetPosition(at);
            compare(what);
        }
    };
    compare("the first frame");
    pan({0.137f, 0.071f, 0.0f}, 12, "a pan up and right");
    pan({-0.29f, 0.0f, 0.0f}, 8, "a pan left");
    pan({0.0f, -0.053f, 0.0f}, 8, "a slow pan down");
    compare("a still frame");
    // 28 of the 30 frames so far were pans, so more than 20 must have been served by moving the
    // ground. The slowest pan still moves 0.053 * 20 = 1.06 pixels a frame.
    const long long scrolls = kept.Drawer()->GroundScrolls();
    EXPECT_GT(scrolls, 20) << "panning moves the kept ground";
    EXPECT_EQ(kept.Drawer()->GroundRedraws(), 1) << "only the first frame is drawn afresh";

    // Six units are 120 of the 200 pixels, so less than half of the kept ground is still in view.
    pan({6.0f, 0.0f, 0.0f}, 1, "a jump past half the screen");
    // At 25 pixels a unit the path's quarter-unit offset falls between pixels: the two maps round
    // apart as the camera moves, and the ground is drawn afresh.
    camera->orthographicSize = 4.0f;
    // Half a height of 4 units makes 8 units on 200 pixels, and the path's offset of 0.25 becomes
    // 6.25 pixels.
    compare("a zoom");
    pan({0.11f, 0.11f, 0.0f}, 3, "a pan where the maps round apart");
    camera->orthographicSize = 2.5f; // 40 pixels a unit
    // At this scale the path's offsets of 0.5 and 0.25 are 20 and 10 whole pixels, so the two maps
    // round together again.
    compare("another zoom");
    // Read after the zooms, so the redraws they cause are not charged to the changes below.
    const long long redraws = kept.Drawer()->GroundRedraws();
    // Both swaps change the picture: cell (0, 0) held kind 200 % 4 = 0, green, and cell (1, 0)
    // held kind 207 % 4 = 3, the four-colour tile.
    ground.SetTile({0, 0, 0}, blue);
    ground.SetTile({1, 0, 0}, green);
    pan({0.05f, 0.0f, 0.0f}, 2, "tiles swapped");
    // Pixel (5, 1) lies in the atlas's green cell, so the green tiles and the four-colour ones
    // both change although no tile was set.
    atlas->SetPixel(5, 1, Color::Red());
    pan({0.05f, 0.0f, 0.0f}, 2, "the atlas repainted");
    path.color = {0.5f, 0.9f, 0.5f, 1.0f};
    pan({0.0f, 0.05f, 0.0f}, 2, "the path tinted anew");
    EXPECT_EQ(kept.Drawer()->GroundRedraws(), redraws + 1)
        << "only the repainted atlas draws the ground afresh; swapped tiles and a new tint are drawn alone";
    EXPECT_GT(kept.Drawer()->GroundScrolls(), scrolls + 5);
}

// A turned flat quad (a particle's streak) is blended straight onto the frame where it lies; a turned
// picture is drawn into its box first and then blended. A white picture tinted as the flat quad is
// coloured must give the very same pixels, edges and all, clipped or reaching past the screen.
TEST(FrameDrawing, TurnedFlatQuadsLandAsTurnedPicturesDo) {
    // White times the tint is the tint itself, so the picture adds nothing of its own to the
    // colours.
    auto white = std::make_shared<engine::Texture2D>(4, 4);
    white->Fill(Color::White());
    struct Turned {
        engine::Vector2 centre;
        // half and length are both measured from the centre: the first shape is 9 pixels thick and
        // 60 long.
        float half, length, angle; // degrees
        Color color;
    };
    const Turned shapes[] = {
        {{50.3f, 40.7f}, 4.5f, 30.0f, 23.0f, {1.0f, 0.6f, 0.2f, 0.8f}},
        {{120.0f, 60.0f}, 10.0f, 12.0f, 47.5f, {0.2f, 0.9f, 0.4f, 1.0f}},
        {{3.0f, 150.0f}, 6.0f, 40.0f, -71.0f, {0.9f, 0.9f, 1.0f, 0.35f}}, // past the left edge
        {{150.5f, 150.5f}, 2.2f, 50.0f, 91.0f, {1.0f, 0.0f, 1.0f, 0.5f}},
        {{100.0f, 198.0f}, 8.0f, 20.0f, 12.0f, {0.1f, 0.1f, 0.1f, 0.9f}}, // past the bottom
    };
    auto describe = [&](DrawList& list, bool pictures) {
        list.Reset(200, 200);
        list.Clear({0.3f, 0.2f, 0.1f, 1.0f});
        // The second round draws the same shapes inside a clip and turned 30 degrees further, over
        // those of the first.
        for (int clipped = 0; clipped < 2; ++clipped) {
            if (clipped) list.PushClip({40, 30, 160, 170});
            for (const Turned& t : shapes) {
                const float a = (t.angle + static_cast<float>(clipped) * 30.0f) * 3.14159265f / 180.0f;
                const engine::Vector2 along{std::cos(a) * t.length, std::sin(a) * t.length};
                // At right angles to along, so the four corners make a true rectangle at any
                // angle.
                const engine::Vector2 side{-std::sin(a) * t.half, std::cos(a) * t.half};
                DrawList::Quad quad;
                // The corners go round the outline: start and end on one side, then end and start
                // on the other. Out of this order the edges would cross.
                quad.corners = {t.centre - along + side, t.centre + along + side, t.centre + along - side,
                                t.centre - along - side};
                quad.color = t.color;
                if (pictures) {
                    quad.fill = engine::sdl::QuadFill::Texture;
                    // A bare pointer goes into the list, so white has to live until both lists
                    // have been drawn.
                    quad.texture = white.get();
                }
                list.AddQuad(quad);
            }
            if (clipped) list.PopClip();
        }
    };
    DrawList flat, pictured;
    describe(flat, false);
    describe(pictured, true);
    engine::sdl::SoftwareFrame a(200, 200), b(200, 200);
    ASSERT_TRUE(a.Ready() && b.Ready());
    a.Draw(flat);
    b.Draw(pictured);
    int differing = 0;
    // Counts rows and not pixels. Each comparison takes the 800 bytes of the picture and leaves
    // out the padding a pitch may add.
    for (int y = 0; y < 200; ++y)
        differing += std::memcmp(static_cast<const std::uint8_t*>(a.Pixels()) + y * a.Pitch(),
                                 static_cast<const std::uint8_t*>(b.Pixels()) + y * b.Pitch(), 200 * 4) != 0;
    EXPECT_EQ(differing, 0) << differing << " rows differ";
    FrameImage image(1, 1);
    a.Read(image);
    // Two empty frames would also be equal, so this makes sure something was drawn: more than 2000
    // of the 40000 pixels must differ from the clear colour.
    int drawn = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            drawn += !Near(image.GetPixel(x, y), {0.3f, 0.2f, 0.1f, 1.0f}, 0.01f);
    EXPECT_GT(drawn, 2000) << "the streaks were drawn";
}
