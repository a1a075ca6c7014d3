/*
 * Paints the dog's village pieces pixel by pixel and registers them on one sprite sheet. The bone,
 * pennant and notice board share a recipe: a shadow on the final canvas, the object outlined on a
 * second canvas of equal size, then a blit over the shadow. The framed drawing places the finished
 * bone beside a character frame from DrawCharacter, so a change to the bone shows in both sprites.
 */
#include "content/art/VillageDayArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

// A bone lying on the grass, knobs at both ends.
PixelCanvas GroundBone() {
    PixelCanvas c(22, 12);
    c.GroundShadow(11.0f, 9.5f, 9.0f, 2.0f);
    // The bone has its own canvas so that the outline follows the bone alone and not its shadow.
    PixelCanvas b(22, 12);
    b.ThickLine(5.0f, 6.0f, 17.0f, 6.0f, 3.0f, Palette::FurWhite.Light());
    for (auto [x, y] :
         {std::pair{3.5f, 4.5f}, std::pair{3.5f, 7.5f}, std::pair{18.5f, 4.5f}, std::pair{18.5f, 7.5f}})
        b.ShadeEllipse(x, y, 2.2f, 2.2f, Palette::FurWhite, 1);
    b.Line(6, 7, 16, 7, Palette::FurWhite.Dark());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A pennant on a pole, its cloth blown by the wind: `frame` picks the wave.
PixelCanvas Pennant(int frame) {
    PixelCanvas c(24, 44);
    c.GroundShadow(5.0f, 41.5f, 4.0f, 1.5f);
    PixelCanvas p(24, 44);
    for (int y = 3; y <= 41; ++y) {
        p.Set(3, y, Palette::DarkWood.Light());
        p.Set(4, y, Palette::DarkWood.Base());
        p.Set(5, y, Palette::DarkWood.Dark());
    }
    p.ShadeEllipse(4.0f, 2.5f, 2.0f, 2.0f, Palette::Gold);
    for (int x = 6; x < 22; ++x) {
        // Runs from 0 at the pole to 15/16 at the last column. It also scales the wave, which
        // keeps the cloth fixed where it meets the pole.
        const float along = static_cast<float>(x - 6) / 16.0f;
        // Each frame shifts the phase by 2.1 radians; three frames make 6.3, nearly a full turn,
        // so the loop closes smoothly. Another frame count needs another step.
        const float wave = std::sin(along * 5.0f - static_cast<float>(frame) * 2.1f) * 1.6f * along;
        // Tapers the cloth: 6 at x = 6 gives 13 rows, 1 at x = 21 gives 3. The added 1 keeps the
        // tip from shrinking to a single row.
        const int half = static_cast<int>(std::lround(5.0f * (1.0f - along))) + 1;
        const int middle = 10 + static_cast<int>(std::lround(wave));
        for (int y = middle - half; y <= middle + half; ++y) {
            const bool lit = wave > 0.4f;
            p.Set(x, y,
                  y == middle - half ? Palette::ClothRed.Light()
                                     : (lit ? Palette::ClothRed.Light() : Palette::ClothRed.Base()));
        }
        // A pale paw print stitched on the cloth.
        if (x >= 9 && x <= 11) p.Set(x, middle, Palette::ClothCream.Light());
    }
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A board on two posts under a little roof, papers pinned to it.
PixelCanvas NoticeBoard() {
    PixelCanvas c(40, 44);
    c.GroundShadow(20.0f, 41.5f, 15.0f, 2.5f);
    PixelCanvas b(40, 44);
    // The posts come first so that the eaves and the board cover them.
    for (int x : {5, 32})
        for (int y = 8; y <= 41; ++y)
            for (int i = 0; i < 3; ++i)
                b.Set(x + i, y,
                      i == 0 ? Palette::Wood.Light()
                             : (i == 2 ? Palette::Wood.Dark() : Palette::Wood.Base()));
    b.FillPolygon({{1.0f, 8.0f}, {20.0f, 1.0f}, {39.0f, 8.0f}}, Palette::RoofRed.Base());
    b.FillRect(1, 8, 38, 2, Palette::RoofRed.Dark());
    b.ShadeRect(4, 11, 32, 20, Palette::Planks);
    for (int x = 5; x < 35; ++x)
        if (Hash8(x, 20, 9) < 50) b.Set(x, 20, Palette::Planks.Dark());
    // Three notes and the drawing, each with its pin.
    const int notes[4][4] = {{6, 13, 8, 10}, {16, 12, 10, 8}, {27, 14, 7, 9}, {17, 22, 9, 7}};
    // An entry holds left, top, width and height. The first, {6, 13, 8, 10}, gets writing on rows
    // 15, 17, 19 and 21 and its pin at column 10; the hash breaks the rows into words.
    for (const auto& n : notes) {
        b.ShadeRect(n[0], n[1], n[2], n[3], Palette::Paper);
        for (int row = n[1] + 2; row < n[1] + n[3] - 1; row += 2)
            for (int x = n[0] + 1; x < n[0] + n[2] - 1; ++x)
                if (Hash8(x, row, 3) > 90) b.Set(x, row, Palette::Paper.Deep());
        b.Set(n[0] + n[2] / 2, n[1], Palette::ClothRed.Light());
    }
    // Green on the second note makes that one the drawing. It must follow the loop, or the paper
    // would cover it.
    b.FillRect(18, 17, 8, 2, Palette::Bush.Base());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The drawing on the board: the dog with its bone, in crayon on paper.
PixelCanvas DogDrawing(const CharacterLook& dog) {
    constexpr int Width = 96, Height = 72;
    PixelCanvas picture(Width, Height);
    picture.FillRect(0, 0, Width, Height, Ink::Hex(0x2a1e14));
    picture.ShadeRect(1, 1, Width - 2, Height - 2, Palette::Paper);
    picture.FillRect(3, 3, Width - 6, Height - 6, Palette::Paper.Shine());
    for (int x = 4; x < Width - 4; ++x) {
        const int hill = 46 + static_cast<int>(std::lround(std::sin(static_cast<float>(x) * 0.08f) * 3.0f));
        for (int y = hill; y < Height - 4; ++y)
            if (Hash8(x, y, 11) > 60) picture.Set(x, y, Palette::Grass.Light());
        picture.Set(x, hill, Palette::Grass.Dark());
    }
    picture.FillEllipse(80.0f, 14.0f, 7.0f, 7.0f, Palette::ClothYellow.Light());
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.785 radians make a full circle. The rays start at 9, clear of the
        // disc's radius of 7.
        const float angle = static_cast<float>(i) * 0.785f;
        picture.Line(80 + static_cast<int>(std::lround(std::cos(angle) * 9.0f)),
                     14 + static_cast<int>(std::lround(std::sin(angle) * 9.0f)),
                     80 + static_cast<int>(std::lround(std::cos(angle) * 12.0f)),
                     14 + static_cast<int>(std::lround(std::sin(angle) * 12.0f)),
                     Palette::ClothYellow.Base());
    }
    Pose smile;
    smile.happy = true;
    const int feet = 62;
    picture.GroundShadow(36.0f, static_cast<float>(feet), 9.0f, 2.5f);
    // Subtracting CentreX and FeetRow puts that point of the character's canvas at (36, 62), on
    // the shadow.
    picture.Blit(DrawCharacter(dog, Facing::Side, smile), 36 - CentreX, feet - FeetRow);
    // The bone's own shadow sits 9.5 rows down its canvas, so a top of 53 brings it to 62.5, level
    // with the feet.
    picture.Blit(GroundBone(), 54, feet - 9);
    // A heart drawn over them.
    picture.ShadeEllipse(44.0f, 14.0f, 3.5f, 3.5f, Palette::Berry);
    picture.ShadeEllipse(50.0f, 14.0f, 3.5f, 3.5f, Palette::Berry);
    picture.FillPolygon({{40.5f, 15.0f}, {53.5f, 15.0f}, {47.0f, 22.0f}}, Palette::Berry.Base());
    return picture;
}

} // namespace

void AddVillageDayArt(SpriteSheet& sheet) {
    sheet.Add(DogBoneArt, GroundBone(), {11.0f, 9.0f});
    for (int i = 0; i < DogPennantFrames; ++i)
        sheet.Add(std::string(DogPennantArt) + "." + std::to_string(i), Pennant(i), {4.0f, 41.0f});
    sheet.Add(NoticeBoardArt, NoticeBoard(), {20.0f, 41.0f});
    // The drawing needs the dog's look, so without a look named "Dog" this sprite is silently left
    // out.
    for (const CharacterLook& look : VillagerLooks())
        if (look.name == "Dog") sheet.Add(DogDrawingArt, DogDrawing(look), {48.0f, 36.0f});
}

} // namespace content::art
