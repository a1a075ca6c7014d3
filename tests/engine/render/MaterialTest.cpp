/*
 * Checks where a renderer takes a value from: its property block if that sets it, otherwise its
 * material, which is a shared one or the renderer's own copy. Two sprite renderers start on one
 * shared material, so a change meant for the first can be looked for on the second. The tilemap
 * tests repeat the override check and cover cell lookup and bounds.
 */
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    TestWorld world;
    std::shared_ptr<Material> shared = MakeShared();
    SpriteRenderer& a = world.Spawn<SpriteRenderer>();
    SpriteRenderer& b = world.Spawn<SpriteRenderer>();

    static std::shared_ptr<Material> MakeShared() {
        auto m = std::make_shared<Material>();
        m->name = "Snow";
        m->SetFloat("_MasterValue", 1.0f);
        return m;
    }
    void SetUp() override {
        a.SetSharedMaterial(shared);
        b.SetSharedMaterial(shared);
    }
};

TEST_F(MaterialTest, SharedValueShowsOnEveryUser) {
    a.GetSharedMaterial()->SetFloat("_MasterValue", 0.25f);
    EXPECT_FLOAT_EQ(b.EffectiveFloat("_MasterValue"), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat(Material::PropertyToID("_MasterValue")), 0.25f);
}

TEST_F(MaterialTest, OwnCopyIsMadeOnceAndLeavesTheSharedAlone) {
    std::shared_ptr<Material> copy = a.GetMaterial();
    EXPECT_NE(copy, shared);
    // The first GetMaterial makes the copy and switches the renderer to it; later calls hand back
    // the same one.
    EXPECT_EQ(a.GetMaterial(), copy);
    EXPECT_EQ(copy->name, "Snow (Instance)");
    copy->SetFloat("_SnowAmount", 0.7f);
    copy->SetFloat("_MasterValue", 0.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MasterValue"), 1.0f);
    // The name was added to the copy, so the shared material must not even know it.
    EXPECT_FALSE(shared->HasProperty("_SnowAmount"));
    EXPECT_FLOAT_EQ(b.EffectiveFloat("_MasterValue"), 1.0f);
    shared->SetFloat("_MasterValue", 0.5f); // the copy is detached now
    EXPECT_FLOAT_EQ(a.EffectiveFloat("_MasterValue"), 0.0f);
}

TEST_F(MaterialTest, OverridesWinForOneRendererOnly) {
    MaterialPropertyBlock block;
    a.GetPropertyBlock(block);
    block.SetColor("_Color", Color::Red());
    block.SetFloat("_MasterValue", 0.1f);
    a.SetPropertyBlock(block);
    EXPECT_EQ(a.EffectiveColor("_Color"), Color::Red());
    EXPECT_FLOAT_EQ(a.EffectiveFloat("_MasterValue"), 0.1f);
    EXPECT_FLOAT_EQ(b.EffectiveFloat("_MasterValue"), 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MasterValue"), 1.0f);
    // An override lives beside the material, so setting one must not make a copy.
    EXPECT_FALSE(a.HasOwnMaterial());
    block.Clear();
    // An emptied block takes the overrides away, and the value falls back to the shared 1.0.
    a.SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(a.EffectiveFloat("_MasterValue"), 1.0f);
}

TEST_F(MaterialTest, SettingASharedMaterialDropsTheCopy) {
    a.GetMaterial()->SetFloat("_MasterValue", 3.0f);
    // Setting the very material the copy came from still discards the copy and its 3.0.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasOwnMaterial());
    EXPECT_FLOAT_EQ(a.EffectiveFloat("_MasterValue"), 1.0f);
}

TEST_F(MaterialTest, TypedValuesAndDefaults) {
    shared->SetInt("_Steps", 3);
    shared->SetVector("_NoiseOffset", {1, 2, 3, 4});
    shared->SetColor("_FogColor", Color::Blue());
    EXPECT_EQ(shared->GetInt("_Steps"), 3);
    EXPECT_EQ(shared->GetVector("_NoiseOffset"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(shared->GetColor("_FogColor"), Color::Blue());
    // A name that was never set reads as zero, or as null for a texture, and does not fail.
    EXPECT_EQ(shared->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(shared->GetTexture("_MainTex"), nullptr);
}

TEST(TilemapRendererTest, OverrideTintsOnlyThatMap) {
    TestWorld world;
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", Color::White());
    Object& first = world.CreateObject("Ground");
    first.AddComponent<Tilemap>();
    TilemapRenderer& r1 = first.AddComponent<TilemapRenderer>();
    TilemapRenderer& r2 = world.CreateObject("Walls").AddComponent<TilemapRenderer>();
    r1.SetSharedMaterial(material);
    r2.SetSharedMaterial(material);
    MaterialPropertyBlock block;
    // Being set is what counts: even a see-through colour wins over the material's white.
    block.SetColor("_Color", Color::Clear());
    r1.SetPropertyBlock(block);
    EXPECT_EQ(r1.EffectiveColor("_Color"), Color::Clear());
    EXPECT_EQ(r2.EffectiveColor("_Color"), Color::White());
    EXPECT_EQ(material->GetColor("_Color"), Color::White());
}

TEST(TilemapTest, CellsAndBounds) {
    TestWorld world;
    Object& o = world.CreateObject("Map");
    o.transform.SetPosition({10, 0, 0});
    Tilemap& map = o.AddComponent<Tilemap>();
    TilemapRenderer& r = o.AddComponent<TilemapRenderer>();
    auto tile = std::make_shared<Sprite>();
    map.SetTile({0, 0, 0}, tile);
    map.SetTile({2, 1, 0}, tile);
    // Less the map's place the point is (2.5, 1.5), which rounds down to cell (2, 1).
    EXPECT_EQ(map.WorldToCell({12.5f, 1.5f, 0}), (Vector3Int{2, 1, 0}));
    Bounds b = r.WorldBounds();
    EXPECT_FLOAT_EQ(b.Min().x, 10.0f);
    // Cells are one unit wide and the furthest is x = 2, so the right edge is 10 + 2 + 1 = 13; in
    // the same way the top is 1 + 1 = 2.
    EXPECT_FLOAT_EQ(b.Max().x, 13.0f);
    EXPECT_FLOAT_EQ(b.Max().y, 2.0f);
    // A null tile empties its cell, which leaves one of the two.
    map.SetTile({2, 1, 0}, nullptr);
    EXPECT_EQ(map.TileCount(), 1);
}

} // namespace
