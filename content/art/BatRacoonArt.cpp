#include "content/art/BatRacoonArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>

namespace content::art {

namespace {

// A stone post with a bat perched on its top, wings spread wide: the room's sound source.
PixelCanvas BatPerch() {
    PixelCanvas c(24, 34);
    c.GroundShadow(12.0f, 32.0f, 9.0f, 2.0f);
    c.ShadeRect(9, 15, 6, 18, Palette::Stone);
    c.ShadeRect(6, 29, 12, 4, Palette::Stone);
    c.ShadeRect(7, 13, 10, 3, Palette::Stone);
    // The wings: from the shoulders out to a fingered tip, the lower edge cut in scallops.
    const Ink membrane = Palette::ClothPurple.Dark(), bone = Palette::ClothPurple.Deep();
    for (float dir : {-1.0f, 1.0f}) {
        auto x = [dir](float dx) { return 12.0f + dir * dx; };
        c.FillPolygon({{x(1.0f), 7.0f},
                       {x(6.0f), 2.5f},
                       {x(11.0f), 1.5f},
                       {x(10.0f), 6.0f},
                       {x(8.0f), 5.0f},
                       {x(7.0f), 8.5f},
                       {x(5.0f), 7.0f},
                       {x(3.5f), 10.5f},
                       {x(1.0f), 10.0f}},
                      membrane);
        c.Line(static_cast<int>(x(1.5f)), 7, static_cast<int>(x(10.5f)), 2, bone);
        c.Line(static_cast<int>(x(6.0f)), 3, static_cast<int>(x(7.0f)), 8, bone);
    }
    // The body, the head with its tall ears and bright eyes, and the feet gripping the post.
    c.FillEllipse(12.0f, 9.5f, 2.6f, 3.6f, Palette::ClothPurple.Base());
    c.FillEllipse(12.0f, 5.0f, 2.4f, 2.2f, Palette::ClothPurple.Light());
    c.FillPolygon({{10.0f, 4.5f}, {9.5f, 0.5f}, {11.5f, 3.5f}}, Palette::ClothPurple.Light());
    c.FillPolygon({{14.0f, 4.5f}, {14.5f, 0.5f}, {12.5f, 3.5f}}, Palette::ClothPurple.Light());
    c.Set(11, 5, Palette::Glow.Shine());
    c.Set(13, 5, Palette::Glow.Shine());
    c.FillRect(10, 12, 1, 2, Palette::ClothPurple.Deep());
    c.FillRect(13, 12, 1, 2, Palette::ClothPurple.Deep());
    c.Outline();
    return c;
}

// A round echo stone with rings cut in it that answer sound.
PixelCanvas EchoStone() {
    PixelCanvas c(22, 22);
    c.ShadeEllipse(11.0f, 11.0f, 9.5f, 9.5f, Palette::MossStone, 1);
    for (int y = 2; y < 20; ++y)
        for (int x = 2; x < 20; ++x)
            if (Hash8(x, y, 51) < 18 && c.Get(x, y) != Ink::Clear()) c.Paint(x, y, Palette::MossStone.Dark());
    for (float r : {3.0f, 6.0f}) {
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) * 0.157f;
            c.Set(static_cast<int>(11.0f + r * std::cos(a)), static_cast<int>(11.0f + r * std::sin(a)),
                  Palette::Rune.Dark());
        }
    }
    c.FillEllipse(11.0f, 11.0f, 1.5f, 1.5f, Palette::Rune.Base());
    c.Outline();
    return c;
}

// A horn of crystal on a stone foot that the sound must reach; lit, it glows.
PixelCanvas Receiver(bool lit) {
    PixelCanvas c(20, 26);
    c.ShadeRect(4, 19, 12, 6, Palette::Stone);
    const Ramp& crystal = lit ? Palette::Rune : Palette::Glass;
    c.FillPolygon({{5.0f, 19.0f}, {7.0f, 5.0f}, {10.0f, 1.0f}, {13.0f, 5.0f}, {15.0f, 19.0f}},
                  crystal.Dark());
    c.FillPolygon({{7.0f, 18.0f}, {8.0f, 6.0f}, {10.0f, 3.0f}, {11.0f, 18.0f}}, crystal.Base());
    c.FillRect(9, 5, 1, 10, lit ? crystal.Shine() : crystal.Light());
    if (lit) {
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 20; ++x)
                if (c.Get(x, y) == Ink::Clear() && (x + y) % 3 == 0 && std::abs(x - 10) < 9 && y < 20)
                    c.Set(x, y, Palette::Rune.Shine().WithAlpha(70));
    }
    c.Outline();
    return c;
}

// One ring of travelling sound, curved the way it goes (to the right; the scene turns it).
PixelCanvas SoundRing() {
    PixelCanvas c(12, 16);
    for (int i = -6; i <= 6; ++i) {
        const float a = static_cast<float>(i) * 0.2f;
        const int x = static_cast<int>(3.0f + 6.0f * std::cos(a));
        const int y = static_cast<int>(8.0f + 6.5f * std::sin(a));
        c.Set(x, y, Palette::Rune.Shine());
        c.Set(x - 1, y, Palette::Rune.Shine());
        c.Set(x - 2, y, Palette::Rune.Light().WithAlpha(200));
        c.Set(x - 3, y, Palette::Rune.Base().WithAlpha(110));
    }
    return c;
}

// A plank with a gear's teeth at its middle, on which the ball rolls; the slider tilts it.
PixelCanvas GearPlank() {
    PixelCanvas c(72, 12);
    c.ShadeRect(1, 3, 70, 6, Palette::Wood);
    for (int x = 6; x < 70; x += 8)
        c.FillRect(x, 4, 1, 4, Palette::Wood.Dark());
    c.ShadeEllipse(36.0f, 6.0f, 5.5f, 5.5f, Palette::Metal, 1);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        c.FillRect(static_cast<int>(36.0f + 5.0f * std::cos(a)), static_cast<int>(6.0f + 5.0f * std::sin(a)),
                   1, 1, Palette::Metal.Dark());
    }
    c.FillEllipse(36.0f, 6.0f, 1.5f, 1.5f, Palette::Metal.Deep());
    c.Outline();
    return c;
}

PixelCanvas RollingBall() {
    PixelCanvas c(12, 12);
    c.ShadeEllipse(6.0f, 6.0f, 5.0f, 5.0f, Palette::ClothRed, 1);
    c.FillEllipse(4.5f, 4.5f, 1.4f, 1.2f, Palette::ClothRed.Shine());
    c.Outline();
    return c;
}

// The cup the ball must fall into, with a little flag.
PixelCanvas BallGoal() {
    PixelCanvas c(34, 26);
    c.FillPolygon({{2.0f, 12.0f}, {32.0f, 12.0f}, {28.0f, 24.0f}, {6.0f, 24.0f}}, Palette::Gold.Base());
    c.FillRect(6, 14, 22, 2, Palette::Gold.Light());
    c.FillRect(8, 20, 18, 2, Palette::Gold.Dark());
    c.FillRect(27, 1, 1, 12, Palette::DarkWood.Base());
    c.FillPolygon({{28.0f, 1.0f}, {33.0f, 3.5f}, {28.0f, 6.0f}}, Palette::ClothGreen.Light());
    c.Outline();
    return c;
}

// The panel behind a ball course.
PixelCanvas BallBoard() {
    PixelCanvas c(220, 150);
    c.ShadeRect(1, 1, 218, 148, Palette::DarkWood);
    c.ShadeRect(6, 6, 208, 138, Palette::Night);
    for (int y = 8; y < 142; ++y)
        for (int x = 8; x < 212; ++x)
            if (Hash8(x, y, 61) < 6) c.Set(x, y, Palette::Night.Light());
    c.Outline();
    return c;
}

// The racoon, grey with the dark mask across his eyes and a ringed tail.
PixelCanvas Racoon() {
    PixelCanvas c(24, 28);
    c.GroundShadow(12.0f, 26.0f, 7.0f, 1.8f);
    for (int i = 0; i < 5; ++i)
        c.FillEllipse(19.0f + static_cast<float>(i) * 0.6f, 21.0f - static_cast<float>(i) * 2.4f, 2.6f, 1.6f,
                      i % 2 ? Palette::Stone.Deep() : Palette::Stone.Light());
    c.ShadeEllipse(11.0f, 19.0f, 5.5f, 6.5f, Palette::Stone, 1);
    c.FillEllipse(11.0f, 20.0f, 3.0f, 4.0f, Palette::Stone.Shine());
    c.ShadeEllipse(11.0f, 9.0f, 6.5f, 5.5f, Palette::Stone, 1);
    c.FillPolygon({{5.0f, 6.0f}, {6.0f, 1.0f}, {9.0f, 4.0f}}, Palette::Stone.Dark());
    c.FillPolygon({{17.0f, 6.0f}, {16.0f, 1.0f}, {13.0f, 4.0f}}, Palette::Stone.Dark());
    c.FillRect(5, 8, 13, 3, Palette::Night.Deep());
    c.Set(8, 9, Palette::Snow.Shine());
    c.Set(14, 9, Palette::Snow.Shine());
    c.FillEllipse(11.0f, 12.5f, 2.5f, 1.5f, Palette::Stone.Shine());
    c.Set(11, 12, Palette::Night.Deep());
    c.FillRect(7, 24, 3, 2, Palette::Stone.Deep());
    c.FillRect(12, 24, 3, 2, Palette::Stone.Deep());
    c.Outline();
    return c;
}

// The slider's window: a dark plank rimmed in brass, with rivets at its corners.
PixelCanvas SliderPlate() {
    PixelCanvas c(166, 20);
    c.FillRect(1, 1, 164, 18, Palette::Gold.Dark());
    c.FillRect(2, 2, 162, 16, Palette::Gold.Base());
    c.FillRect(2, 2, 162, 1, Palette::Gold.Light());
    c.ShadeRect(3, 3, 160, 14, Palette::DarkWood);
    for (int x = 12; x < 160; x += 18)
        c.FillRect(x, 4, 1, 12, Palette::DarkWood.Deep());
    for (int x : {5, 160})
        for (int y : {5, 14}) {
            c.Set(x, y, Palette::Gold.Shine());
            c.Set(x, y + 1, Palette::Gold.Dark());
        }
    c.Outline();
    return c;
}

// The groove the knob runs in: sunk wood, darker towards the middle of its depth.
PixelCanvas SliderGroove() {
    PixelCanvas c(132, 6);
    c.FillRect(1, 1, 130, 4, Palette::Night.Deep());
    c.FillRect(1, 4, 130, 1, Palette::DarkWood.Base());
    for (int x = 11; x < 130; x += 11)
        c.Set(x, 2, Palette::Gold.Dark());
    c.Set(66, 1, Palette::Gold.Light());
    c.Set(66, 2, Palette::Gold.Light());
    c.Outline();
    return c;
}

// The knob: a small brass gear, the one the player turns for every gear of the course.
PixelCanvas SliderKnob() {
    PixelCanvas c(14, 14);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        c.FillRect(static_cast<int>(6.5f + 5.5f * std::cos(a)), static_cast<int>(6.5f + 5.5f * std::sin(a)),
                   2, 2, Palette::Gold.Dark());
    }
    c.ShadeEllipse(7.0f, 7.0f, 5.0f, 5.0f, Palette::Gold, 1);
    c.FillEllipse(7.0f, 7.0f, 1.6f, 1.6f, Palette::DarkWood.Deep());
    c.Set(5, 4, Palette::Gold.Shine());
    c.Outline();
    return c;
}

} // namespace

void AddBatRacoonArt(SpriteSheet& sheet) {
    sheet.Add("Bat.Perch", BatPerch(), {12.0f, 31.0f});
    sheet.Add("Bat.Stone", EchoStone(), {11.0f, 13.0f});
    sheet.Add("Bat.Receiver", Receiver(false), {10.0f, 17.0f});
    sheet.Add("Bat.Receiver.Lit", Receiver(true), {10.0f, 17.0f});
    sheet.Add("Fx.Bat.Ring", SoundRing(), {6.0f, 8.0f});
    sheet.Add("Racoon.Gear", GearPlank(), {36.0f, 6.0f});
    sheet.Add("Racoon.Ball", RollingBall(), {6.0f, 6.0f});
    sheet.Add("Racoon.Goal", BallGoal(), {17.0f, 18.0f});
    sheet.Add("Racoon.Board", BallBoard(), {110.0f, 75.0f});
    sheet.Add("Racoon.Idle", Racoon(), {12.0f, 25.0f});
    sheet.Add("Racoon.SliderPlate", SliderPlate(), {83.0f, 10.0f});
    sheet.Add("Racoon.SliderGroove", SliderGroove(), {66.0f, 3.0f});
    sheet.Add("Racoon.SliderKnob", SliderKnob(), {7.0f, 7.0f});
}

} // namespace content::art
