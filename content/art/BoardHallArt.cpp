#include "content/art/BoardHallArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

constexpr float Pi = 3.14159265f;

// A round emblem plate carved with the board's sign, standing over its pedestal.
PixelCanvas Emblem(const Ramp& colour, int sign) {
    PixelCanvas c(20, 20);
    c.ShadeEllipse(10.0f, 10.0f, 9.0f, 9.0f, Palette::Stone);
    c.FillEllipse(10.0f, 10.0f, 6.5f, 6.5f, colour.Dark());
    switch (sign) {
    case 0: // a bird's wing
        c.FillPolygon({{5, 12}, {10, 6}, {15, 9}, {11, 11}, {14, 14}}, colour.Shine());
        break;
    case 1: // a beam through a crystal
        c.ThickLine(4.0f, 14.0f, 16.0f, 6.0f, 1.6f, Palette::ClothRed.Shine());
        c.FillPolygon({{10, 5}, {13, 10}, {10, 15}, {7, 10}}, colour.Shine());
        break;
    case 2: // rings
        for (float r : {5.5f, 3.5f})
            for (int a = 0; a < 48; ++a) {
                const float t = static_cast<float>(a) / 48.0f * 2.0f * Pi;
                c.Set(static_cast<int>(10.0f + r * std::cos(t)), static_cast<int>(10.0f + r * std::sin(t)),
                      colour.Shine());
            }
        break;
    default: // keys
        for (int k = 0; k < 3; ++k)
            c.FillRect(6 + k * 3, 6, 2, 8, Palette::Snow.Shine());
        break;
    }
    c.Outline();
    return c;
}

// The turaco: a round green bird in profile, facing right, red crest and wing.
PixelCanvas Turaco() {
    PixelCanvas c(22, 18);
    c.ShadeEllipse(10.0f, 10.0f, 7.0f, 5.5f, Palette::ClothGreen);
    c.ShadeEllipse(15.5f, 7.0f, 3.8f, 3.5f, Palette::ClothGreen, 1);
    c.FillPolygon({{13, 4}, {15, 0}, {17, 4}}, Palette::ClothRed.Light()); // crest
    c.FillPolygon({{19, 6}, {22, 7}, {19, 8}}, Palette::Gold.Light());     // beak
    c.Set(16, 6, OutlineInk);
    c.FillPolygon({{6, 9}, {12, 8}, {10, 13}}, Palette::ClothRed.Base());  // wing
    c.FillPolygon({{1, 10}, {4, 8}, {4, 13}}, Palette::ClothGreen.Dark()); // tail
    c.Outline();
    return c;
}

// A direction token: a stone disc with a curved arrow turning one way; blue once the bird passed.
PixelCanvas Token(bool clockWise, bool blue) {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 10.0f, 10.0f, blue ? Palette::Water : Palette::Paper);
    const Ink arrow = blue ? Palette::Snow.Shine() : Palette::ClothRed.Base();
    // Three quarters of a circle from the top round to the side it ends on, where its head points
    // up: the way the turn goes.
    const float side = clockWise ? -1.0f : 1.0f;
    for (int a = 0; a <= 60; ++a) {
        const float t = (90.0f + static_cast<float>(a) * 4.5f) * Pi / 180.0f;
        const float x = 11.0f + 5.5f * std::cos(t) * side;
        const float y = 11.0f - 5.5f * std::sin(t);
        c.FillRect(static_cast<int>(x) - 1, static_cast<int>(y) - 1, 2, 2, arrow);
    }
    const float hx = 11.0f + 5.5f * side;
    const float hy = 11.0f;
    c.FillPolygon({{hx - 3.0f, hy + 1.0f}, {hx + 3.0f, hy + 1.0f}, {hx, hy - 4.0f}}, arrow);
    c.Outline();
    return c;
}

// Where the bird sets off: a perch on a disc, pointing its way.
PixelCanvas StartToken(bool blue) {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 10.0f, 10.0f, blue ? Palette::Water : Palette::Gold);
    c.FillPolygon({{6, 8}, {14, 8}, {14, 5}, {19, 11}, {14, 17}, {14, 14}, {6, 14}}, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// Where it must land: a woven nest.
PixelCanvas Nest() {
    PixelCanvas c(24, 20);
    c.ShadeEllipse(12.0f, 12.0f, 11.0f, 7.0f, Palette::Wood);
    c.FillEllipse(12.0f, 10.0f, 7.0f, 3.5f, Palette::Bark.Deep());
    for (int x = 3; x < 22; x += 3)
        c.Line(x, 14, x + 2, 17, Palette::Wood.Light());
    c.FillEllipse(10.0f, 10.0f, 1.6f, 1.2f, Palette::Snow.Shine()); // an egg
    c.FillEllipse(14.0f, 10.5f, 1.6f, 1.2f, Palette::Snow.Light());
    c.Outline();
    return c;
}

PixelCanvas Rock() {
    PixelCanvas c(20, 16);
    c.ShadeEllipse(10.0f, 9.0f, 9.0f, 6.5f, Palette::Stone);
    c.Line(6, 8, 10, 11, Palette::Stone.Dark());
    c.Outline();
    return c;
}

// A laser emitter: a crystal on a brass foot, its lens to the right; it glows when lit.
PixelCanvas Emitter(bool lit) {
    PixelCanvas c(18, 18);
    c.ShadeEllipse(9.0f, 9.0f, 8.0f, 8.0f, Palette::Metal);
    const Ramp& crystal = lit ? Palette::Berry : Palette::Glass;
    c.FillPolygon({{4, 9}, {9, 4}, {14, 9}, {9, 14}}, crystal.Base());
    c.FillPolygon({{6, 9}, {9, 6}, {9, 9}}, crystal.Shine());
    c.FillRect(14, 7, 4, 4, Palette::Gold.Light()); // the lens
    if (lit) c.FillRect(15, 8, 3, 2, Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The laser's goal: the unicorn's horn on a shield.
PixelCanvas LaserGoal() {
    PixelCanvas c(22, 24);
    c.FillPolygon({{2, 4}, {20, 4}, {20, 14}, {11, 23}, {2, 14}}, Palette::ClothPurple.Base());
    c.FillPolygon({{4, 6}, {18, 6}, {18, 13}, {11, 20}, {4, 13}}, Palette::ClothPurple.Light());
    c.FillPolygon({{8, 16}, {11, 1}, {14, 16}}, Palette::Gold.Light());
    for (int y = 4; y < 16; y += 3)
        c.Line(9, y + 1, 13, y, Palette::Gold.Dark());
    c.Outline();
    return c;
}

// A colour ring of the chameleon board: a band with a white arrow at its top, which stands
// right when it points up.
PixelCanvas Ring(const Ramp& colour, float outer, float inner) {
    const int size = static_cast<int>(outer * 2.0f) + 4;
    const float mid = static_cast<float>(size) * 0.5f;
    PixelCanvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - mid, dy = static_cast<float>(y) + 0.5f - mid;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > outer || r < inner) continue;
            const float shade = (dx + dy) / (outer * 2.0f);
            c.Set(x, y, shade < -0.2f ? colour.Light() : (shade > 0.25f ? colour.Dark() : colour.Base()));
            if (Hash8(x, y, 7) < 18) c.Set(x, y, colour.Shine());
        }
    const float band = outer - inner;
    c.FillPolygon({{mid - band * 0.45f, mid - inner - band * 0.1f},
                   {mid + band * 0.45f, mid - inner - band * 0.1f},
                   {mid, mid - outer + 1.0f}},
                  Palette::Snow.Shine());
    c.Outline();
    return c;
}

// The chameleon in the middle of its rings: a round green eye.
PixelCanvas ChameleonEye() {
    PixelCanvas c(24, 24);
    c.ShadeEllipse(12.0f, 12.0f, 10.5f, 10.5f, Palette::Leaves);
    c.FillEllipse(12.0f, 12.0f, 6.0f, 6.0f, Palette::ClothYellow.Light());
    c.FillEllipse(12.0f, 12.0f, 2.5f, 4.5f, OutlineInk);
    c.Set(10, 9, Palette::Snow.Shine());
    c.Outline();
    return c;
}

PixelCanvas Button(const Ramp& colour) {
    PixelCanvas c(24, 24);
    c.ShadeEllipse(12.0f, 13.0f, 11.0f, 10.0f, Palette::Metal);
    c.ShadeEllipse(12.0f, 11.0f, 8.0f, 7.5f, colour, 1);
    c.Outline();
    return c;
}

// A two-coloured token of the unicorn's board: a round gem in a dark rim, lit at its top.
PixelCanvas Gem(const Ramp& colour) {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 10.0f, 10.0f, Palette::Metal);
    c.ShadeEllipse(11.0f, 10.5f, 7.5f, 7.5f, colour, 2);
    c.Outline();
    return c;
}

// A piano key: ivory, a shade at its foot, a thin gap at its sides.
PixelCanvas PianoKey() {
    PixelCanvas c(28, 74);
    c.FillRect(1, 1, 26, 72, Palette::Snow.Shine());
    c.FillRect(1, 65, 26, 8, Palette::Snow.Light());
    c.FillRect(1, 71, 26, 2, Palette::Snow.Base());
    c.Outline();
    return c;
}

// The keyboard's wooden body under the keys.
PixelCanvas Keyboard() {
    PixelCanvas c(200, 100);
    c.FillRect(0, 0, 200, 100, OutlineInk);
    c.FillRect(1, 1, 198, 98, Palette::DarkWood.Base());
    c.FillRect(1, 1, 198, 14, Palette::DarkWood.Light());
    c.FillRect(8, 18, 184, 76, Palette::DarkWood.Deep()); // where the keys lie
    for (int x = 20; x < 190; x += 36)
        c.ShadeEllipse(static_cast<float>(x), 8.0f, 2.5f, 2.5f, Palette::Gold);
    return c;
}

// A lost piano key lying on the floor, and the same key in the bag.
PixelCanvas LostKey() {
    PixelCanvas c(26, 16);
    c.GroundShadow(13.0f, 13.0f, 11.0f, 3.0f);
    PixelCanvas k(26, 16);
    k.FillPolygon({{2, 9}, {20, 3}, {24, 6}, {6, 12}}, Palette::Snow.Shine());
    k.FillPolygon({{6, 12}, {24, 6}, {24, 8}, {6, 14}}, Palette::Snow.Base());
    k.Outline();
    c.Blit(k, 0, 0);
    return c;
}

PixelCanvas KeyIcon() {
    PixelCanvas c(20, 20);
    c.FillRect(6, 2, 8, 16, Palette::Snow.Shine());
    c.FillRect(6, 15, 8, 3, Palette::Snow.Base());
    c.FillRect(3, 2, 5, 9, OutlineInk.WithAlpha(255));
    c.Outline();
    return c;
}

} // namespace

void AddBoardHallArt(SpriteSheet& sheet) {
    sheet.Add("BoardHall.Emblem.Turaco", Emblem(Palette::ClothGreen, 0), {10.0f, 10.0f});
    sheet.Add("BoardHall.Emblem.Unicorn", Emblem(Palette::ClothPurple, 1), {10.0f, 10.0f});
    sheet.Add("BoardHall.Emblem.Chameleon", Emblem(Palette::Leaves, 2), {10.0f, 10.0f});
    sheet.Add("BoardHall.Emblem.Piano", Emblem(Palette::DarkWood, 3), {10.0f, 10.0f});
    sheet.Add("BoardHall.Turaco", Turaco(), {11.0f, 9.0f});
    for (bool blue : {false, true}) {
        const std::string tint = blue ? ".Blue" : "";
        sheet.Add("BoardHall.Token.Right" + tint, Token(true, blue), {11.0f, 11.0f});
        sheet.Add("BoardHall.Token.Left" + tint, Token(false, blue), {11.0f, 11.0f});
        sheet.Add("BoardHall.Token.Start" + tint, StartToken(blue), {11.0f, 11.0f});
    }
    sheet.Add("BoardHall.Nest", Nest(), {12.0f, 10.0f});
    sheet.Add("BoardHall.Rock", Rock(), {10.0f, 8.0f});
    sheet.Add("BoardHall.Emitter.Off", Emitter(false), {9.0f, 9.0f});
    sheet.Add("BoardHall.Emitter.On", Emitter(true), {9.0f, 9.0f});
    sheet.Add("BoardHall.LaserGoal", LaserGoal(), {11.0f, 12.0f});
    sheet.Add("BoardHall.Ring.Green", Ring(Palette::ClothGreen, 62.0f, 46.0f), {66.0f, 66.0f});
    sheet.Add("BoardHall.Ring.Red", Ring(Palette::ClothRed, 44.0f, 30.0f), {48.0f, 48.0f});
    sheet.Add("BoardHall.Ring.Blue", Ring(Palette::ClothBlue, 28.0f, 14.0f), {32.0f, 32.0f});
    sheet.Add("BoardHall.ChameleonEye", ChameleonEye(), {12.0f, 12.0f});
    sheet.Add("BoardHall.Button.Green", Button(Palette::ClothGreen), {12.0f, 12.0f});
    sheet.Add("BoardHall.Button.Red", Button(Palette::ClothRed), {12.0f, 12.0f});
    sheet.Add("BoardHall.Button.Blue", Button(Palette::ClothBlue), {12.0f, 12.0f});
    sheet.Add("BoardHall.Gem.Blue", Gem(Palette::ClothBlue), {11.0f, 11.0f});
    sheet.Add("BoardHall.Gem.Purple", Gem(Palette::ClothPurple), {11.0f, 11.0f});
    sheet.Add("BoardHall.PianoKey", PianoKey(), {14.0f, 37.0f});
    sheet.Add("BoardHall.Keyboard", Keyboard(), {100.0f, 50.0f});
    sheet.Add("BoardHall.LostKey", LostKey(), {13.0f, 13.0f});
    sheet.Add("Item.PianoKey", KeyIcon(), {10.0f, 10.0f});
}

} // namespace content::art
