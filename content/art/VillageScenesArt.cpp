/*
 * Draws a fountain and a star and builds the looks of two characters. Each look yields villager
 * frames for the character sheet and a portrait for the interface sheet, while the fountain and
 * star go to the world sheet. The looks are shared objects that other code can fetch by reference.
 */
#include "content/art/VillageScenesArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

// The shapes below use literal coordinates centred on x = 22, so a new width moves the registered
// point but not the drawing.
constexpr int FountainWidth = 44;
constexpr int FountainHeight = 40;

// A round stone basin with a column in the middle and water falling from its bowl.
PixelCanvas Fountain() {
    PixelCanvas c(FountainWidth, FountainHeight);
    c.GroundShadow(22.0f, 33.0f, 20.0f, 4.0f);
    PixelCanvas f(FountainWidth, FountainHeight);
    f.ShadeEllipse(22.0f, 30.0f, 19.0f, 6.0f, Palette::Stone, 1);
    f.FillEllipse(22.0f, 28.5f, 16.0f, 4.2f, Palette::Water.Base());
    f.FillEllipse(19.0f, 27.5f, 6.0f, 1.2f, Palette::Water.Light());
    // Drawn after the basin's water so that the column's foot covers it and seems to stand in the
    // pool.
    f.ShadeRect(19, 12, 6, 16, Palette::Stone);
    f.ShadeEllipse(22.0f, 12.0f, 9.0f, 3.0f, Palette::Stone, 1);
    f.FillEllipse(22.0f, 11.0f, 7.0f, 1.8f, Palette::Water.Light());
    // Mirrors one stream about the column: the left falls from x = 14 to 11, the right from 30 to
    // 33, both landing in the basin.
    for (int side : {-1, 1}) {
        const float x = 22.0f + 8.0f * static_cast<float>(side);
        f.ThickLine(x, 13.0f, x + 3.0f * static_cast<float>(side), 26.0f, 1.4f, Palette::Water.Shine());
    }
    f.ThickLine(22.0f, 4.0f, 22.0f, 10.0f, 1.6f, Palette::Water.Shine());
    f.Outline();
    c.Blit(f, 0, 0);
    return c;
}

constexpr int StarSize = 18;

// A little gold star with a bright middle.
PixelCanvas Star() {
    PixelCanvas s(StarSize, StarSize);
    s.FillPolygon({{9.0f, 1.0f},
                   {11.5f, 6.5f},
                   {17.0f, 7.0f},
                   {12.5f, 10.5f},
                   {14.0f, 16.5f},
                   {9.0f, 13.0f},
                   {4.0f, 16.5f},
                   {5.5f, 10.5f},
                   {1.0f, 7.0f},
                   {6.5f, 6.5f}},
                  Palette::Gold.Light());
    s.FillEllipse(9.0f, 9.0f, 2.2f, 2.0f, Palette::Glow.Shine());
    s.Outline();
    return s;
}

} // namespace

const CharacterLook& PlatypusLook() {
    using namespace Palette;
    // Built on the first call and kept until the program ends, so references and pointers to it
    // stay valid.
    static const CharacterLook look =
        MakeLook(PlatypusName, Species::Dog, FurBrown, FurTan, DarkWood, ClothYellow, ClothBlue);
    return look;
}

const CharacterLook& MouseLook() {
    using namespace Palette;
    static const CharacterLook look =
        MakeLook(MouseName, Species::Mouse, FurGray, PigSnout, FurGray, ClothRed, ClothCream);
    return look;
}

void AddVillageScenesArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet) {
    // Pointers let the loop visit both looks without copying them.
    for (const CharacterLook* look : {&PlatypusLook(), &MouseLook()}) {
        AddVillagerFrames(characters, *look);
        AddPortrait(interfaceSheet, *look);
    }
    world.Add(FountainArt, Fountain(), {FountainWidth / 2.0f, 33.0f});
    world.Add(FountainStarArt, Star(), {StarSize / 2.0f, StarSize / 2.0f});
}

} // namespace content::art
