#include "content/art/PushRoomsArt.h"
#include "content/art/Noise.h"
#include "content/art/Palette.h"
#include "content/art/SpriteSheet.h"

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

} // namespace

void AddPushRoomsArt(SpriteSheet& sheet) {
    sheet.Add("Ball.Stone", StoneBall(), {10.0f, 10.0f});
    sheet.Add("Shadow.Ball", BallShadow(), {11.0f, 4.0f});
    sheet.Add("Ball.Goal", GoalRing(false), {12.0f, 12.0f});
    sheet.Add("Ball.Goal.Lit", GoalRing(true), {12.0f, 12.0f});
    sheet.Add("Ball.Block", StopBlock(), {10.0f, 24.0f});
    sheet.Add("Ball.Chest", Chest(), {12.0f, 20.0f});
}

} // namespace content::art
