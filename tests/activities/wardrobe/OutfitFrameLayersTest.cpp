/*
 * Checks how OutfitFrameLayers draws clothing over the body: the body's current sprite and the
 * worn shirt together pick the picture for the shirt renderer, or hide it. SetUp wires the body,
 * the clothing and one torso layer, then fills the tables that map frames and shirts to pictures.
 * The layer follows its inputs when a frame runs, so a test changes the clothing or the body
 * first, steps one frame and only then reads the renderer.
 */
#include "activities/wardrobe/OutfitFrameLayers.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(name, 8, 8);
}

// Two body frames, "Walk0" and "Walk1"; three shirts, shirt 0 being the frames' own; the second
// frame has no layer for shirt 1 (it looks the same there). Boots and eyes have no layers at all.
class OutfitFrameLayersTest : public ::testing::Test {
protected:
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>();
    TestWorld world;
    // Members are initialised in declaration order, so world must come before figure, and figure
    // before the components added to it.
    engine::Object& figure = world.CreateObject("Zad");
    engine::SpriteRenderer& body = figure.AddComponent<engine::SpriteRenderer>();
    ZadClothing& clothes = figure.AddComponent<ZadClothing>();
    OutfitFrameLayers& layers = figure.AddComponent<OutfitFrameLayers>();
    engine::SpriteRenderer* shirt = nullptr;
    std::shared_ptr<engine::Sprite> walk[2] = {Picture("Walk0"), Picture("Walk1")};
    std::shared_ptr<engine::Sprite> front[3] = {Picture("Torso0"), Picture("Torso1"), Picture("Torso2")};
    std::shared_ptr<engine::Sprite> back[3] = {Picture("Back0"), Picture("Back1"), Picture("Back2")};

    void SetUp() override {
        SaveData::current(save);
        engine::Object& over = figure.CreateChild("Shirt");
        shirt = &over.AddComponent<engine::SpriteRenderer>();
        layers.body = engine::Ref<engine::SpriteRenderer>(&body);
        layers.clothing = engine::Ref<ZadClothing>(&clothes);
        layers.layers[OutfitFrameLayers::Torso] = engine::Ref<engine::SpriteRenderer>(shirt);
        // The key is the sprite's address, so a frame is found by identity and not by name; walk
        // keeps these sprites alive. The position in the list is the shirt number, and null means
        // that nothing is drawn over the frame.
        layers.frames[OutfitFrameLayers::Torso][walk[0].get()] = {nullptr, Picture("Walk0Shirt1"),
                                                                  Picture("Walk0Shirt2")};
        layers.frames[OutfitFrameLayers::Torso][walk[1].get()] = {nullptr, nullptr, Picture("Walk1Shirt2")};
        for (int n = 0; n < 3; ++n)
            layers.choices[OutfitFrameLayers::Torso].push_back({front[n], back[n]});
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Wears shirt `worn` (seen from the back when `fromBehind`) on body frame `frame`, one frame on.
    std::string Shown(int worn, bool fromBehind, const std::shared_ptr<engine::Sprite>& frame) {
        clothes.currentTorsoSprite = front[worn];
        clothes.currentTorsoBackSprite = back[worn];
        // From behind there is no front picture, so the shirt has to be recognised by its back
        // picture alone.
        if (fromBehind) clothes.currentTorsoSprite = nullptr;
        body.sprite = frame;
        world.StepFrames(1);
        // Keeps a hidden layer, "-", apart from one that is enabled without a picture, "none".
        if (!shirt->Enabled()) return "-";
        return shirt->sprite ? shirt->sprite->name : "none";
    }
};

TEST_F(OutfitFrameLayersTest, TheShownFrameAndTheWornShirtPickTheLayer) {
    struct Case {
        int worn;
        bool fromBehind;
        int frame; // -1: a picture with no layers, such as a pose drawn on its own
        const char* shown;
    };
    // Shirt 1 shows "Walk0Shirt1" on frame 0 but is hidden on frame 1, where its entry is null.
    // Shirt 2 seen from behind still gives "Walk1Shirt2".
    const Case cases[] = {
        {0, false, 0, "-"},           {1, false, 0, "Walk0Shirt1"}, {2, false, 0, "Walk0Shirt2"},
        {2, false, 1, "Walk1Shirt2"}, {1, false, 1, "-"},           {2, true, 1, "Walk1Shirt2"},
        {2, false, -1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worn) + " on " + std::to_string(c.frame));
        EXPECT_EQ(Shown(c.worn, c.fromBehind, c.frame < 0 ? Picture("Other") : walk[c.frame]), c.shown);
    }
}

TEST_F(OutfitFrameLayersTest, TheLayerTurnsFadesAndHidesWithTheBody) {
    body.flipX = true;
    body.color = {1.0f, 1.0f, 1.0f, 0.5f};
    EXPECT_EQ(Shown(2, false, walk[0]), "Walk0Shirt2");
    EXPECT_TRUE(shirt->flipX);
    EXPECT_FLOAT_EQ(shirt->color.a, 0.5f);
    // The same shirt and frame as before, so only the disabled body can be the reason that the
    // layer hides.
    body.SetEnabled(false);
    EXPECT_EQ(Shown(2, false, walk[0]), "-");
}

TEST_F(OutfitFrameLayersTest, AShirtTheLayersDoNotKnowWearsTheFramesOwn) {
    clothes.currentTorsoSprite = Picture("Elsewhere");
    clothes.currentTorsoBackSprite = nullptr;
    body.sprite = walk[0];
    world.StepFrames(1);
    // An unknown picture counts as shirt 0, whose entry for this frame is null, so the layer is
    // hidden instead of keeping an earlier shirt.
    EXPECT_EQ(layers.Worn(OutfitFrameLayers::Torso), 0);
    EXPECT_FALSE(shirt->Enabled());
}

} // namespace
