#include "content/art/PushRoomsArt.h"
#include "content/art/Noise.h"
#include "content/art/Palette.h"
#include "content/art/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

// A round stone with a carved cross of grooves, so that its spin shows as it rolls.
PixelCanvas StoneBall() {
    PixelCanvas c(20, 20);
    c.ShadeEllipse(10.0f, 10.0f, 9.0f, 9.0f, Palette::MossStone, 1);
    c.ThickLine(4.0f, 10.0f, 16.0f, 10.0f, 1.0f, Palette::MossStone.Deep());
    c.ThickLine(10.0f, 4.0f, 10.0f, 16.0f, 1.0f, Palette::MossStone.Deep());
    c.FillEllipse(10.0f, 10.0f, 2.0f, 2.0f, Palette::Rune.Light());
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 18; ++x)
            if (Hash8(x, y, 77) < 10) c.Blend(x, y, Palette::MossStone.Dark());
    c.Outline();
    return c;
}

PixelCanvas BallShadow() {
    PixelCanvas c(22, 8);
    c.GroundShadow(11.0f, 4.0f, 9.0f, 2.5f);
    return c;
}

// The ring a ball must come to rest on: a rune circle that glows once a ball lies in it.
PixelCanvas GoalRing(bool lit) {
    PixelCanvas c(24, 24);
    const Ramp ramp = lit ? Palette::Glow : Palette::Rune;
    c.FillEllipse(12.0f, 12.0f, 11.0f, 11.0f, Palette::Stone.Deep());
    c.FillEllipse(12.0f, 12.0f, 9.5f, 9.5f, ramp.Base());
    c.FillEllipse(12.0f, 12.0f, 7.5f, 7.5f, Palette::Stone.Dark());
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? 12.0f : (i == 1 ? 4.0f : 20.0f);
        const float y = i % 2 == 1 ? 12.0f : (i == 0 ? 4.0f : 20.0f);
        c.FillEllipse(x, y, 1.5f, 1.5f, ramp.Shine());
    }
    c.FillEllipse(12.0f, 12.0f, 3.0f, 3.0f, ramp.Light());
    c.Outline();
    return c;
}

// A squat block of dressed stone: a ball rolling into it stops.
PixelCanvas StopBlock() {
    PixelCanvas c(20, 26);
    c.GroundShadow(10.0f, 24.0f, 10.0f, 2.5f);
    PixelCanvas b(20, 26);
    b.ShadeRect(1, 8, 18, 16, Palette::Stone);
    b.ShadeRect(1, 2, 18, 7, Palette::Cobble);
    b.Line(2, 15, 17, 15, Palette::Stone.Dark());
    b.Line(10, 9, 10, 15, Palette::Stone.Dark());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas Chest() {
    PixelCanvas c(24, 22);
    c.GroundShadow(12.0f, 20.0f, 11.0f, 2.5f);
    PixelCanvas b(24, 22);
    b.ShadeRect(2, 9, 20, 11, Palette::Wood);
    b.ShadeEllipse(12.0f, 9.0f, 10.0f, 6.0f, Palette::DarkWood, 1);
    b.FillRect(2, 9, 20, 2, Palette::Gold.Base());
    b.FillRect(10, 10, 4, 5, Palette::Gold.Light());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A floor switch of the rabbit room: a carrot-orange plate, raised or pressed into its frame.
PixelCanvas RabbitSwitch(bool pressed) {
    PixelCanvas c(24, 18);
    c.ShadeRect(1, 3, 22, 14, Palette::Stone);
    if (pressed) {
        c.ShadeRect(4, 7, 16, 8, Palette::Autumn);
    } else {
        c.ShadeRect(4, 4, 16, 9, Palette::Autumn);
        c.FillRect(4, 13, 16, 2, Palette::Autumn.Deep());
    }
    c.Outline();
    return c;
}

// A bulb on a post with a turbine inside: dark glass, or lit with the blades turned one way or
// the other.
PixelCanvas TurbineBulb(int look) {
    PixelCanvas c(18, 36);
    c.GroundShadow(9.0f, 34.0f, 7.0f, 2.0f);
    PixelCanvas b(18, 36);
    b.ShadeRect(7, 16, 4, 17, Palette::Metal);
    b.ShadeRect(4, 30, 10, 4, Palette::Metal);
    const Ramp glass = look == 0 ? Palette::Glass : Palette::Glow;
    b.ShadeEllipse(9.0f, 9.0f, 8.0f, 8.0f, glass, 1);
    const float turn = look == 2 ? 2.0f : 0.0f;
    b.ThickLine(4.0f + turn, 5.0f, 14.0f - turn, 13.0f, 1.0f, Palette::Metal.Deep());
    b.ThickLine(14.0f - turn, 5.0f, 4.0f + turn, 13.0f, 1.0f, Palette::Metal.Deep());
    b.FillEllipse(6.0f, 6.0f, 1.5f, 1.5f, Palette::Paper.Shine());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The pad that calls the clone: a ring with a rabbit's two ears.
PixelCanvas ClonePad() {
    PixelCanvas c(24, 18);
    c.FillEllipse(12.0f, 10.0f, 11.0f, 7.0f, Palette::Stone.Deep());
    c.FillEllipse(12.0f, 10.0f, 9.0f, 5.5f, Palette::ClothPurple.Light());
    c.FillEllipse(12.0f, 10.0f, 6.5f, 3.5f, Palette::ClothPurple.Dark());
    c.FillEllipse(9.5f, 8.5f, 1.2f, 3.0f, Palette::Paper.Shine());
    c.FillEllipse(14.5f, 8.5f, 1.2f, 3.0f, Palette::Paper.Shine());
    c.Outline();
    return c;
}

Ramp DiceRamp(int colour) {
    return colour == 0 ? Palette::ClothRed : colour == 1 ? Palette::ClothBlue : Palette::ClothGreen;
}

// A big die seen from above and a little from the front: its top face in the colour it shows,
// its front a shade darker, with pips.
PixelCanvas Die(int colour) {
    PixelCanvas c(24, 30);
    c.GroundShadow(12.0f, 27.0f, 11.0f, 2.5f);
    PixelCanvas d(24, 30);
    const Ramp ramp = DiceRamp(colour);
    d.ShadeRect(1, 1, 22, 18, ramp);
    d.FillRect(1, 19, 22, 8, ramp.Dark());
    for (int i = 0; i < 3; ++i)
        d.FillEllipse(6.0f + 6.0f * static_cast<float>(i), 4.0f + 5.5f * static_cast<float>(i), 1.6f, 1.6f,
                      Palette::Paper.Shine());
    d.FillEllipse(8.0f, 23.0f, 1.3f, 1.3f, Palette::Paper.Light());
    d.FillEllipse(16.0f, 23.0f, 1.3f, 1.3f, Palette::Paper.Light());
    d.Outline();
    c.Blit(d, 0, 0);
    return c;
}

// A floor switch framed in the colour of the die it waits for.
PixelCanvas DiceSwitch(int colour) {
    PixelCanvas c(24, 24);
    c.FillRect(1, 1, 22, 22, Palette::Stone.Deep());
    c.FillRect(3, 3, 18, 18, DiceRamp(colour).Base());
    c.FillRect(6, 6, 12, 12, Palette::Stone.Dark());
    c.Outline();
    return c;
}

} // namespace

void AddPushRoomsArt(SpriteSheet& sheet) {
    sheet.Add("Ball.Stone", StoneBall(), {10.0f, 10.0f});
    sheet.Add("Shadow.Ball", BallShadow(), {11.0f, 4.0f});
    sheet.Add("Ball.Goal", GoalRing(false), {12.0f, 12.0f});
    sheet.Add("Ball.Goal.Lit", GoalRing(true), {12.0f, 12.0f});
    sheet.Add("Ball.Block", StopBlock(), {10.0f, 24.0f});
    sheet.Add("Ball.Chest", Chest(), {12.0f, 20.0f});
    sheet.Add("Rabbit.Switch.Up", RabbitSwitch(false), {12.0f, 9.0f});
    sheet.Add("Rabbit.Switch.Down", RabbitSwitch(true), {12.0f, 9.0f});
    sheet.Add("Rabbit.Bulb.Off", TurbineBulb(0), {9.0f, 34.0f});
    sheet.Add("Rabbit.Bulb.On", TurbineBulb(1), {9.0f, 34.0f});
    sheet.Add("Rabbit.Bulb.Turn", TurbineBulb(2), {9.0f, 34.0f});
    sheet.Add("Rabbit.Pad", ClonePad(), {12.0f, 9.0f});
    const char* colours[3] = {"Red", "Blue", "Green"};
    for (int i = 0; i < 3; ++i) {
        sheet.Add(std::string("Dice.") + colours[i], Die(i), {12.0f, 7.0f});
        sheet.Add(std::string("Dice.Switch.") + colours[i], DiceSwitch(i), {12.0f, 12.0f});
    }
}

} // namespace content::art
