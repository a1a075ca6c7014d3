/*
 * Draws the guide's look and the mountain waterfall, and spreads the results over three sheets:
 * character frames, world pictures and the interface portrait. The dry and the flowing falls start
 * from the same cliff drawing and share a pivot, so switching between them changes the water and
 * leaves the cliff in place. The rocks are a separate picture in three stages.
 */
#include "content/art/GuideArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

constexpr int FallWidth = 48;
constexpr int FallHeight = 64;

// The cliff the water comes down: a cut of wet stone with a pool at its foot.
PixelCanvas Cliff() {
    PixelCanvas c(FallWidth, FallHeight);
    c.ShadeRect(2, 1, FallWidth - 4, FallHeight - 11, Palette::Cliff);
    // Short cracks, each five pixels long. With x at most 4 + 37 = 41, a crack ends by column 45,
    // the last one of the cliff.
    for (int i = 0; i < 14; ++i) {
        const int x = 4 + Hash8(i, 3, 9) % (FallWidth - 10);
        const int y = 2 + Hash8(i, 7, 2) % (FallHeight - 16);
        c.Line(x, y, x + 4, y, Palette::Cliff.Deep());
    }
    c.FillEllipse(24.0f, 57.0f, 20.0f, 5.5f, Palette::Water.Dark());
    c.FillEllipse(24.0f, 56.0f, 16.0f, 3.5f, Palette::Water.Base());
    // Returned without an outline, since both callers still paint on it and outline the finished
    // picture themselves.
    return c;
}

// The cliff with nothing coming down, a damp stain where the water used to run.
PixelCanvas DryFall() {
    PixelCanvas c = Cliff();
    // The stain is 12 wide, two pixels narrower on each side than the running water, which fills
    // columns 16 to 31.
    c.Darken(18, 0, 12, FallHeight - 12, 30);
    c.Outline();
    return c;
}

// The water running down the cliff; `frame` shifts its streaks.
PixelCanvas Flowing(int frame) {
    PixelCanvas c = Cliff();
    c.FillRect(16, 1, 16, FallHeight - 9, Palette::Water.Base());
    // Each column gets a bright pixel every 7 rows, from a start that depends on column and frame.
    // Column 16 starts at row 7, 5 and 3 in frames 0, 1 and 2.
    for (int x = 16; x < 32; ++x)
        for (int y = 1 + (x * 3 + frame * 5) % 7; y < FallHeight - 8; y += 7)
            c.Set(x, y, (x + frame) % 3 == 0 ? Palette::Water.Shine() : Palette::Water.Light());
    // Foam goes on last, over both the water's end and the pool.
    for (int s = 0; s < 7; ++s) {
        const float x = 12.0f + static_cast<float>((s * 5 + frame * 3) % 24);
        c.FillEllipse(x, 55.0f + static_cast<float>((s + frame) % 3), 2.5f, 1.5f, Palette::Snow.Light());
    }
    c.Outline();
    return c;
}

constexpr int RocksWidth = 44;
constexpr int RocksHeight = 36;

// The boulders wedged in the falls; `stage` 0 whole, 1 cracked, 2 scattered rubble.
PixelCanvas Rocks(int stage) {
    PixelCanvas c(RocksWidth, RocksHeight);
    c.GroundShadow(22.0f, 31.0f, 19.0f, 4.0f);
    // The stones get a canvas of their own so that the outline follows them and not the soft
    // ground shadow beneath.
    PixelCanvas r(RocksWidth, RocksHeight);
    if (stage < 2) {
        r.ShadeEllipse(14.0f, 22.0f, 11.0f, 9.0f, Palette::Stone, 1);
        r.ShadeEllipse(30.0f, 20.0f, 12.0f, 11.0f, Palette::MossStone, 1);
        r.ShadeEllipse(22.0f, 11.0f, 9.0f, 8.0f, Palette::Stone, 2);
        if (stage == 1) {
            r.Line(22, 4, 25, 14, Palette::Stone.Deep());
            r.Line(25, 14, 21, 22, Palette::Stone.Deep());
            r.Line(30, 12, 36, 26, Palette::MossStone.Deep());
            r.Line(10, 18, 16, 28, Palette::Stone.Deep());
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            const float x = 6.0f + static_cast<float>(i) * 4.5f;
            const float y = 26.0f + static_cast<float>(Hash8(i, 4, 1) % 5);
            r.ShadeEllipse(x, y, 3.0f, 2.2f, i % 2 ? Palette::MossStone : Palette::Stone, 1);
        }
    }
    r.Outline();
    c.Blit(r, 0, 0);
    return c;
}

} // namespace

const CharacterLook& GuideLook() {
    using namespace Palette;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const CharacterLook look = [] {
        CharacterLook made;
        made.name = GuideName;
        made.species = Species::Cat;
        made.skin = FurGray;
        made.light = FurWhite;
        made.hair = Night;
        made.shirt = Night;
        made.pants = Rune;
        made.shoes = Shoes;
        made.eye = Ink::Hex(0x3a7bd5);
        return made;
    }();
    return look;
}

void AddGuideArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet) {
    AddVillagerFrames(characters, GuideLook());
    AddPortrait(interfaceSheet, GuideLook());
    const Point fallPivot{FallWidth / 2.0f, FallHeight - 6.0f};
    world.Add(WaterfallDryArt, DryFall(), fallPivot);
    for (int f = 0; f < WaterfallFrames; ++f)
        world.Add(std::string(WaterfallFlowArt) + "." + std::to_string(f), Flowing(f), fallPivot);
    const Point rocksPivot{RocksWidth / 2.0f, 31.0f};
    // The order must match the stage numbers of Rocks: index 2, ".Broken", is the rubble.
    const char* stages[] = {".Whole", ".Cracked", ".Broken"};
    for (int s = 0; s < 3; ++s)
        world.Add(std::string(WaterfallRocksArt) + stages[s], Rocks(s), rocksPivot);
}

} // namespace content::art
