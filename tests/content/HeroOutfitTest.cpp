/*
 * Checks that a cutscene copy of Zad is dressed from the clothing held in the current save. A test
 * puts a record in the save's ClothingSystem list, or leaves it alone, then calls Dress to build
 * the figure and reads the outfit children back by name through Piece. The record has to be in
 * place before Dress runs, because the save is the only way the test's values reach the figure.
 */
#include "content/scenes/boot/HeroOutfit.h"
#include "activities/wardrobe/ZadClothing.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/OutfitLayersArt.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A cutscene's copy of Zad on his walking frame, dressed from Zad's clothing record.
class CutsceneZadOutfitTest : public ::testing::Test {
protected:
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>();
    TestWorld world;
    engine::Object* visual = nullptr;
    // The sprite set on the copy and the layer names the tests expect both come from this one
    // string, so they always speak of the same frame.
    const std::string frame =
        content::art::FrameName(content::art::HeroName, "Walk", content::art::Facing::Down, 1);

    void SetUp() override { SaveData::current(save); }
    // Clears the current save so that this test's clothing does not stay current for the next one.
    void TearDown() override { SaveData::current(nullptr); }

    void Dress() {
        engine::Object& figure = world.CreateObject("ZadCopy");
        visual = &figure.CreateChild("Visual");
        visual->AddComponent<engine::SpriteRenderer>().sprite = content::art::Art(frame);
        content::DressCutsceneZad(figure, *visual, nullptr);
        world.StepFrames(2);
    }
    // What a piece over the copy shows: "-" when it is hidden.
    std::string Piece(const char* name) const {
        engine::Transform* piece = visual->transform.Find(name);
        // A child that was never made gives "missing", not "-", so a test that expects a hidden
        // piece still fails when the piece does not exist.
        if (!piece) return "missing";
        const engine::SpriteRenderer* look = piece->GetObject().GetComponent<engine::SpriteRenderer>();
        if (!piece->GetObject().ActiveInHierarchy() || !look->Enabled() || !look->sprite) return "-";
        return look->sprite->name;
    }
};

TEST_F(CutsceneZadOutfitTest, TheCopyWearsWhatZadsRecordHolds) {
    ClothingSystemSaveData zad;
    zad.indexTorsoSprite = 2;
    zad.indexBootsSprite = 3;
    zad.indexEyeSprite = 1;
    zad.hatActive = 1;
    zad.indexExtraSprite = 2;
    zad.glassesActive = 1;
    save->ClothingSystem.push_back(zad);
    Dress();
    EXPECT_EQ(Piece("OutfitTorso"), content::art::HeroLayerName("Torso", 2, frame));
    EXPECT_EQ(Piece("OutfitBoots"), content::art::HeroLayerName("Boots", 3, frame));
    EXPECT_EQ(Piece("OutfitEyes"), content::art::HeroLayerName("Eyes", 1, frame));
    // The hat and glasses names carry no walking frame, unlike the torso, boots and eyes, whose
    // names are built from it.
    EXPECT_EQ(Piece("OutfitHat"), "ZadClothing/Hats.1");
    EXPECT_EQ(Piece("OutfitGlasses"), "ZadClothing/Glasses.2");
}

TEST_F(CutsceneZadOutfitTest, ANewGamesCopyWearsZadsOwnFrameAlone) {
    Dress();
    // The test adds no record itself, yet exactly one must be in the list after dressing.
    ASSERT_EQ(save->ClothingSystem.size(), 1u);
    for (const char* piece : {"OutfitTorso", "OutfitBoots", "OutfitEyes", "OutfitHat", "OutfitGlasses"})
        EXPECT_EQ(Piece(piece), "-") << piece;
}

} // namespace
