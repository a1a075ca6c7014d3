/*
 * Holds the drawn art to its rules: the same pixels on every run, dark outlines round coloured
 * shapes, a full set of frames for each character, and tiles that are shared or differ as their
 * pattern asks. The tests ask an ArtLibrary for sprites by name or by tile request and read them
 * back through Pixels. PixelHash boils a sprite down to one number, so two pictures can be
 * compared without keeping either. Each test builds its own library, so nothing drawn in one
 * reaches another.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/TileArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace content::art;

// Reads a sprite's pixels by coordinates local to its rect, since the texture may be larger than
// the sprite. It keeps a reference, so the sprite must outlive it.
struct Pixels {
    const engine::Sprite& sprite;
    int Width() const { return static_cast<int>(sprite.rect.width); }
    int Height() const { return static_cast<int>(sprite.rect.height); }
    engine::Color At(int x, int y) const {
        // A read outside the rect comes back clear instead of hitting whatever lies next to the
        // sprite in the texture. The outline test leans on this: it asks for x - 1 at column 0.
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return engine::Color::Clear();
        return sprite.texture->GetPixel(static_cast<int>(sprite.rect.x) + x,
                                        static_cast<int>(sprite.rect.y) + y);
    }
};

// Searching backwards from position 0 can match at the start alone, so the rest of the name is not
// scanned.
bool StartsWith(const std::string& name, const char* prefix) {
    return name.rfind(prefix, 0) == 0;
}

// Mixes each channel in by xor and multiply, in the manner of FNV-1a, with unsigned overflow
// wrapping as intended. Pixels go in row by row, so a colour's place counts as well as its value.
std::uint64_t PixelHash(const engine::Sprite& sprite) {
    const Pixels p{sprite};
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const engine::Color c = p.At(x, y);
            for (float v : {c.r, c.g, c.b, c.a}) {
                // Brings a channel back to a byte, rounded to nearest: 0.5 gives 127.5 + 0.5, so
                // 128. Tiny float differences therefore do not change the hash.
                h ^= static_cast<std::uint64_t>(v * 255.0f + 0.5f);
                h *= 1099511628211ull;
            }
        }
    return h;
}

// A few tiles of each ground, so that the tile generator is held to its pixels too.
void DrawSomeTiles(ArtLibrary& library) {
    // Nine grounds by three join masks make 27 tiles. The mask doubles as the column, so the cell
    // moves along with the joined sides.
    for (Ground g : {Ground::Grass, Ground::Path, Ground::Sand, Ground::Water, Ground::Canopy, Ground::Cobble,
                     Ground::Floor, Ground::WallTop, Ground::WallFace})
        for (int joined : {0, 5, 15})
            library.Tile(
                {g, joined, joined, 3, g == Ground::Grass ? GroundDetail::Flowers : GroundDetail::None});
}

TEST(ArtLibraryTest, TheGeneratorDrawsTheSamePixelsEveryRun) {
    ArtLibrary first, second;
    DrawSomeTiles(first);
    DrawSomeTiles(second);
    // Both libraries were asked for the same tiles in the same order before this. The first check
    // catches drawing that varies within a run, the second drawing that varies between runs or
    // builds.
    const std::uint64_t fingerprint = first.Fingerprint();
    EXPECT_EQ(fingerprint, second.Fingerprint()) << "two libraries in one run drew different art";
    // Changed on purpose when the art changes; an unplanned change means the drawing depends on
    // something it should not (uninitialised memory, the order of a hash map, the platform).
    EXPECT_EQ(fingerprint, 5353962830575156501ull) << "the art's fingerprint is now " << fingerprint;
}

TEST(ArtLibraryTest, EverySpriteHasAColouredSilhouetteInADarkOutline) {
    ArtLibrary library;
    int checked = 0;
    for (const std::string& name : library.Names()) {
        // The title's and the relaxation views are pictures, not things; flowers and tufts are ground
        // detail; mist, drops and prints are effects laid over the world; shadows are see-through on
        // purpose.
        if (StartsWith(name, "Title.") || StartsWith(name, "View.") || StartsWith(name, "Fx.") ||
            StartsWith(name, "Flowers.") || StartsWith(name, "Grass.") || StartsWith(name, "Shadow."))
            continue;
        // Outfit layers are the changed pixels of a character's frame, laid inside its outline.
        if ((StartsWith(name, "ZadClothing/") || StartsWith(name, "CompanionClothing/")) &&
            name.find("Layer.") != std::string::npos)
            continue;
        // From here on the sprite is measured: its opaque pixels are sorted into coloured ones and
        // edge ones, and the edge must be mostly dark.
        const std::shared_ptr<engine::Sprite> sprite = library.Find(name);
        ASSERT_TRUE(sprite && sprite->texture) << name;
        const Pixels p{*sprite};
        int solid = 0, coloured = 0, edge = 0, darkEdge = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) {
                const engine::Color c = p.At(x, y);
                // Partly transparent pixels count as outside, so an opaque pixel beside one is an
                // edge.
                if (c.a < 1.0f) continue;
                ++solid;
                // Brightness weighted by how strongly the eye takes each channel. Above 0.2 a
                // pixel is coloured, below 0.16 it is outline-dark, and between the two it is
                // neither.
                const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
                if (luma > 0.2f) ++coloured;
                // Looks at the four direct neighbours; a gap touching by a corner does not make an
                // edge.
                const bool border = p.At(x - 1, y).a < 1.0f || p.At(x + 1, y).a < 1.0f ||
                                    p.At(x, y - 1).a < 1.0f || p.At(x, y + 1).a < 1.0f;
                if (!border) continue;
                ++edge;
                if (luma < 0.16f) ++darkEdge;
            }
        EXPECT_GT(coloured, 20) << name << " has too little of a picture";
        // With no edge at all the share below would read 0 >= 0 and pass, so that case stops here.
        ASSERT_GT(edge, 0) << name;
        // At least 85 percent, in whole numbers: of 40 edge pixels 34 must be dark (3400 >= 3400),
        // while 33 give 3300 and fail.
        EXPECT_GE(darkEdge * 100, edge * 85)
            << name << ": only " << darkEdge << " of its " << edge << " edge pixels are outline-dark";
        ++checked;
    }
    // Guards the skip lists above: if they came to swallow nearly all names, the loop would pass
    // having looked at next to nothing.
    EXPECT_GT(checked, 100);
}

TEST(ArtLibraryTest, EveryCharacterHasItsFramesInEveryViewAndTheViewsDiffer) {
    ArtLibrary library;
    std::vector<std::string> who{HeroName};
    for (const CharacterLook& look : VillagerLooks())
        who.push_back(look.name);
    for (const CharacterLook& look : CastLooks())
        who.push_back(look.name);
    for (const std::string& name : who)
        for (const char* clip : {"Idle", "Walk"}) {
            std::uint64_t views[3] = {};
            for (int f = 0; f < 3; ++f) {
                // Stops at the first missing frame, because the hash below dereferences what Find
                // returns.
                for (int i = 0; i < (std::string(clip) == "Idle" ? IdleFrames : WalkFrames); ++i)
                    ASSERT_TRUE(library.Find(FrameName(name, clip, AllFacings[f], i)))
                        << name << " " << clip << " " << i;
                // One hash per facing, taken from frame 0. The messages below read slot 0 as
                // front, 1 as back and 2 as side, so they depend on the order of AllFacings.
                views[f] = PixelHash(*library.Find(FrameName(name, clip, AllFacings[f], 0)));
            }
            EXPECT_NE(views[0], views[1]) << name << " looks the same from the front and the back";
            EXPECT_NE(views[0], views[2]) << name << " looks the same from the front and the side";
            EXPECT_NE(views[1], views[2]) << name << " looks the same from the back and the side";
        }
    // The walk moves: its frames are not all one picture.
    for (const std::string& name : who)
        for (Facing f : AllFacings)
            EXPECT_NE(PixelHash(*library.Find(FrameName(name, "Walk", f, 0))),
                      PixelHash(*library.Find(FrameName(name, "Walk", f, 1))))
                << name << " " << FacingName(f);
    std::vector<CharacterLook> talkers = VillagerLooks();
    // Both iterators must belong to one container, so CastLooks has to hand back the same one on
    // each call.
    talkers.insert(talkers.end(), CastLooks().begin(), CastLooks().end());
    // The hero is left out, having clips of its own below. These are EXPECTs, so one run lists all
    // the missing frames.
    for (const CharacterLook& look : talkers)
        for (const VillagerClip& clip : VillagerClips)
            for (Facing f : AllFacings)
                for (int i = 0; i < clip.frames; ++i)
                    EXPECT_TRUE(library.Find(FrameName(look.name, clip.name, f, i)))
                        << look.name << " " << clip.name;
    for (const HeroClip& clip : HeroClips)
        for (Facing f : AllFacings)
            for (int i = 0; i < clip.frames; ++i)
                EXPECT_TRUE(library.Find(FrameName(HeroName, clip.name, f, i))) << clip.name << " " << i;
}

// Each of the cast wears a face of its own: no two characters share a portrait or a standing
// picture, and every cast member is of a species the village does not already wear.
TEST(ArtLibraryTest, EveryCharacterHasAPortraitAndASpriteOfItsOwn) {
    ArtLibrary library;
    std::vector<CharacterLook> everyone = VillagerLooks();
    everyone.insert(everyone.end(), CastLooks().begin(), CastLooks().end());
    // Portrait hash first, standing hash second, for each character already looked at.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (const CharacterLook& look : everyone) {
        SCOPED_TRACE(look.name);
        const auto portrait = library.Find("Portrait." + look.name);
        const auto standing = library.Find(FrameName(look.name, "Idle", Facing::Down, 0));
        ASSERT_TRUE(portrait && standing);
        const std::pair<std::uint64_t, std::uint64_t> mine{PixelHash(*portrait), PixelHash(*standing)};
        // Comparing with the earlier ones alone covers each pair once. Portraits are set against
        // portraits and standing pictures against standing pictures.
        for (const auto& other : seen) {
            EXPECT_NE(mine.first, other.first) << "a portrait worn twice";
            EXPECT_NE(mine.second, other.second) << "a sprite worn twice";
        }
        seen.push_back(mine);
    }
    // Sets cast against villagers alone; two of the cast, or two villagers, may share a species as
    // far as this check goes.
    for (const CharacterLook& cast : CastLooks())
        for (const CharacterLook& villager : VillagerLooks())
            EXPECT_NE(cast.species, villager.species) << cast.name << " wears " << villager.name << "'s head";
}

TEST(ArtLibraryTest, TilesOfOneLookAreDrawnOnceAndNeighboursOfAPatternDiffer) {
    ArtLibrary library;
    const std::shared_ptr<engine::Sprite> a = library.Tile({Ground::Path, North | South, 5, 7});
    // Compares pointers, not pixels: the library must return the very sprite it drew before.
    // Column and row are shifted in opposite directions, so wrapping is tried upwards and
    // downwards, and a period above 7 makes the row negative.
    EXPECT_EQ(a, library.Tile({Ground::Path, North | South, 5 + PatternCells, 7 - PatternCells}))
        << "one period on, the same tile";
    // Compares pixels here, since two separate sprites could still carry the same picture.
    EXPECT_NE(PixelHash(*a), PixelHash(*library.Tile({Ground::Path, North | South, 6, 7})))
        << "the cell beside it shows the next part of the pattern";
    EXPECT_NE(PixelHash(*a), PixelHash(*library.Tile({Ground::Path, North, 5, 7})))
        << "an open side draws an edge";
    const std::shared_ptr<engine::Sprite> water = library.Tile({Ground::Water, 0, 0, 0});
    EXPECT_FLOAT_EQ(water->Size().x, 1.0f) << "a tile is a world unit";
}

} // namespace
