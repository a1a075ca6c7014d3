/*
 * Checks how SoundRecipes turns a sound's name alone into a recipe: its kind, detail, loop flag,
 * volume and size. Tables of names cover the kinds and the step surfaces, and shorter tests
 * compare recipes with each other where only their order matters. The last test covers Normalize,
 * which brings the different spellings of a name to one form.
 */
#include "content/sound/SoundRecipes.h"
#include <gtest/gtest.h>

using content::sound::SoundKind;
using content::sound::SoundRecipe;
using content::sound::SoundRecipes;
using content::sound::Surface;

// Names read into the sound they stand for; the cases are the words that tricked earlier readings
// ("INDOOR" holds "DOOR", "CLOSET" holds "CLOSE", "PICKAXE" holds "AXE") and the name forms the
// game has (sound ids, named-sound fields, the two hyphenated ids).
TEST(SoundRecipesTest, NamesReadAsTheirSounds) {
    // One name and the kind it must give. The name doubles as the failure message, so a broken row
    // can be found without a debugger.
    struct Case {
        const char* name;
        SoundKind kind;
    };
    // Several rows are near twins that must stay apart. AMB_NIGHT_LOOP is Night but TOWN_NIGHT is
    // HourNight, and PLANTS_SEED is Seeds but a plain PLANTS is Rustle. FS alone does not make a
    // step either: FS_BUMP is Bump and FS_GRASS_LOOP is WalkLoop. When a word rule is added or
    // moved, these pairs show whether it now catches too much.
    const Case cases[] = {
        {"LV_00_INDOOR_CLOSET_DOOR_OPEN", SoundKind::DoorOpen},
        {"LV_00_INDOOR_CLOSET_DOOR_CLOSE", SoundKind::DoorClose},
        {"LV_00_INDOOR_WOOD_TOY_01", SoundKind::Knock},
        {"LV_00_INDOOR_PAGETURN_02", SoundKind::Page},
        {"LV_00_INDOOR_DRAWER_CLOSE_01", SoundKind::DrawerClose},
        {"LV_02_ZAD_PICKAXE_HIT_01", SoundKind::PickaxeClink},
        {"LV_00_ZAD_AXE_HIT_02", SoundKind::AxeChop},
        {"_zadAxeHit", SoundKind::AxeChop},
        {"_zadPickaxeHit", SoundKind::PickaxeClink},
        {"LV_00_ZAD_SHOVEL_DIG_01", SoundKind::ShovelDig},
        {"LV_00_ZAD_WATERING_PLANT_01", SoundKind::Watering},
        {"LV_00_ZAD_PLANTS_SEED_01", SoundKind::Seeds},
        {"LV_00_INDOOR_PLANTS_01", SoundKind::Rustle},
        {"LV_00_TREE_SHAKE_01", SoundKind::Rustle},
        {"LV_00_TREE_OBJECT_FALL_01", SoundKind::Drop},
        {"LV_00_TREE_FALL", SoundKind::TreeFall},
        {"LV_00_SAVE_POINT", SoundKind::SaveChime},
        {"LV_Fanfarria_8", SoundKind::Fanfare},
        {"LV_00_TOWN_BELL_DAY_02", SoundKind::TownBell},
        {"LV_00_INDOOR_DESKBELL_01", SoundKind::DeskBell},
        {"LV_00_TOWN_NIGHT", SoundKind::HourNight},
        {"LV_00_AMB_NIGHT_LOOP", SoundKind::Night},
        {"LV_00_AMB_RAIN_01", SoundKind::Rain},
        {"LV_03_AMB_WIND_LOOP", SoundKind::Wind},
        {"LV_02_AMB_MOUNTAIN_CASCADE_LOOP", SoundKind::Waterfall},
        {"LV_04_VILLAGE_SMOKE_FOUNTAIN_LOOP", SoundKind::Hiss},
        {"LV_00_TOWER_LOAD_HEART_DOOR", SoundKind::HeartDoor},
        {"LV_05_TOWER_TELEPORT_PLATE_01", SoundKind::Teleport},
        {"LV_04_TOWER_GLOW_TABLET", SoundKind::Glow},
        {"UI_MENU_EXTIENDE_01", SoundKind::Open},
        {"UI_OK_01", SoundKind::Confirm},
        {"LV_00_UI_BACK", SoundKind::Back},
        {"UI_MOCHILA_LLENA_04", SoundKind::Deny},
        {"UI_MOVIMIENTO_MOCHILA_01", SoundKind::Cloth},
        {"LV_00_UI_TRASH", SoundKind::Crumple},
        {"LV_00_NPC_GENERICO_F_A_FELIZ", SoundKind::Voice},
        {"LV_00_ZAD_DIALOG_01", SoundKind::HeroVoice},
        {"LV_05_FINAL_STAGE_CORONYA_DIAL", SoundKind::CoronyaVoice},
        {"LV_00_ZAD_FS_BUMP_03", SoundKind::Bump},
        {"_zadBump", SoundKind::Bump},
        {"LV_00_ZAD_FS_GRASS_LOOP", SoundKind::WalkLoop},
        {"LUPA_LOOP-glued", SoundKind::Shimmer},
        {"RoviravoNightShort", SoundKind::NightJingle},
        {"LV_SFX_Piano_MuyMal", SoundKind::Verdict},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundRecipes::For(c.name).kind, c.kind) << c.name;
}

// A step's surface travels in the recipe's detail as a plain int, so it has meaning only together
// with the kind, which is checked first.
TEST(SoundRecipesTest, StepsFollowTheirFloor) {
    struct Case {
        const char* name;
        Surface surface;
    };
    // SAND_WATER must give WetSand, although SAND and WATER each name a surface of their own, so
    // the pair has to win over the single words. The same holds for the field form
    // _zadFsSandWater. Cement counts as Concrete, and freeze as Snow.
    const Case cases[] = {
        {"LV_00_ZAD_FS_GRASS_01", Surface::Grass}, {"LV_00_ZAD_FS_CONCRETE_01", Surface::Concrete},
        {"LV_00_ZAD_FS_WOOD_01", Surface::Wood},   {"LV_00_ZAD_FS_DIRT_03", Surface::Dirt},
        {"LV_02_ZAD_FS_SAND_01", Surface::Sand},   {"LV_02_ZAD_FS_SAND_WATER_01", Surface::WetSand},
        {"LV_03_ZAD_FS_WATER_01", Surface::Water}, {"FOOTSTEPS_freeze_CLEAN-001", Surface::Snow},
        {"LV_00_NPC_FS_GRASS_02", Surface::Grass}, {"_stepsCement", Surface::Concrete},
        {"_zadFsSandWater", Surface::WetSand},
    };
    for (const Case& c : cases) {
        const SoundRecipe recipe = SoundRecipes::For(c.name);
        EXPECT_EQ(recipe.kind, SoundKind::Step) << c.name;
        EXPECT_EQ(recipe.detail, static_cast<int>(c.surface)) << c.name;
        EXPECT_FALSE(recipe.loop) << c.name;
    }
    // A villager's step sits under the hero's.
    EXPECT_LT(SoundRecipes::For("LV_00_NPC_FS_GRASS_01").volume,
              SoundRecipes::For("LV_00_ZAD_FS_GRASS_01").volume);
}

// The word LOOP is not what decides: the rain and nightmare ambiences loop without it in their
// names.
TEST(SoundRecipesTest, AmbiencesLoopAndOneShotsDoNot) {
    for (const char* name : {"LV_00_AMB_RAIN_01", "LV_00_AMB_RAIN_CUTSCENE", "LV_00_INTRO_NIGHTMARE_AMBIENCE",
                             "LV_ASMR_DAY_BEACH_LOOP", "LV_00_TOWER_LASER_PUZZLE_LOOP", "LUPA_LOOP-glued"})
        EXPECT_TRUE(SoundRecipes::For(name).loop) << name;
    // WIND and NIGHT also appear in looping ambiences, but a cinematic gust and the town's night
    // signal play once.
    for (const char* name : {"LV_00_SAVE_POINT", "LV_03_WIND_CINEMATIC", "UI_OK_01", "LV_00_TOWN_NIGHT"})
        EXPECT_FALSE(SoundRecipes::For(name).loop) << name;
}

TEST(SoundRecipesTest, VoicesSoundTheirSpeaker) {
    // Women's voices above men's, the young above the grown, the old below.
    auto pitch = [](const char* name) { return 1.0f / SoundRecipes::For(name).size; };
    EXPECT_GT(pitch("LV_00_NPC_GENERICO_F_A_NEUTRO"), pitch("LV_00_NPC_GENERICO_M_A_NEUTRO"));
    EXPECT_GT(pitch("LV_00_NPC_GENERICO_M_M_NEUTRO"), pitch("LV_00_NPC_GENERICO_M_A_NEUTRO"));
    EXPECT_LT(pitch("LV_00_NPC_GENERICO_F_G_NEUTRO"), pitch("LV_00_NPC_GENERICO_F_A_NEUTRO"));
    // For a voice the detail carries the mood, so the same speaker must get different values when
    // happy and when sad.
    EXPECT_NE(SoundRecipes::For("LV_00_NPC_GENERICO_F_A_FELIZ").detail,
              SoundRecipes::For("LV_00_NPC_GENERICO_F_A_TRISTE").detail);
}

// Three rules meet here: a capital after a small letter starts a new word, a hyphen becomes an
// underscore, and a leading underscore is dropped. A run of capitals such as SFX stays one word.
TEST(SoundRecipesTest, NamesNormalizeToUpperWords) {
    EXPECT_EQ(SoundRecipes::Normalize("_zadAxeHit"), "ZAD_AXE_HIT");
    EXPECT_EQ(SoundRecipes::Normalize("LV_SFX_Piano_MuyBien"), "LV_SFX_PIANO_MUY_BIEN");
    EXPECT_EQ(SoundRecipes::Normalize("FOOTSTEPS_freeze_CLEAN-001"), "FOOTSTEPS_FREEZE_CLEAN_001");
    // An empty name gives an empty result, with no stray separator.
    EXPECT_EQ(SoundRecipes::Normalize(""), "");
}
