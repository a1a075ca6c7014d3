#include "content/art/PushRoomsArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <string>
#include <utility>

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
    // The top face, lit from the upper left, and the front face below it in shade.
    d.ShadeRect(1, 1, 22, 17, ramp);
    d.FillRect(2, 1, 20, 1, ramp.Shine());
    d.FillRect(1, 2, 1, 15, ramp.Light());
    d.FillRect(1, 18, 22, 9, ramp.Dark());
    d.FillRect(1, 18, 22, 1, ramp.Deep()); // the edge between the faces
    d.FillRect(22, 2, 1, 25, ramp.Deep());
    // Rounded corners, as a die's are.
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{22, 1}, std::pair{1, 26}, std::pair{22, 26}})
        d.Set(x, y, Ink::Clear());
    // Three pips across the top, two on the front, each with its shadow.
    auto pip = [&](float x, float y, float r, Ink ink) {
        d.FillEllipse(x + 0.5f, y + 0.5f, r, r, ramp.Deep());
        d.FillEllipse(x, y, r, r, ink);
    };
    for (int i = 0; i < 3; ++i)
        pip(6.0f + 6.0f * static_cast<float>(i), 4.5f + 4.5f * static_cast<float>(i), 1.7f,
            Palette::Paper.Shine());
    pip(7.5f, 22.5f, 1.3f, Palette::Paper.Light());
    pip(16.5f, 22.5f, 1.3f, Palette::Paper.Light());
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

// A water wheel on its axle: the paddles stand still, or are caught turned half a step.
PixelCanvas Turbine(int look) {
    PixelCanvas c(28, 30);
    c.GroundShadow(14.0f, 28.0f, 12.0f, 2.5f);
    PixelCanvas b(28, 30);
    b.ShadeRect(3, 22, 22, 6, Palette::Stone);
    b.ShadeEllipse(14.0f, 13.0f, 12.0f, 12.0f, Palette::Wood, 1);
    b.FillEllipse(14.0f, 13.0f, 8.5f, 8.5f, look == 0 ? Palette::Water.Dark() : Palette::Water.Light());
    const bool turned = look == 2;
    for (int i = 0; i < 4; ++i) {
        const float dx = turned ? (i % 2 == 0 ? 7.0f : -7.0f) : (i < 2 ? 10.0f : -10.0f);
        const float dy = turned ? (i < 2 ? 7.0f : -7.0f) : 0.0f;
        const float ex = turned ? dx : (i % 2 == 0 ? dx : 0.0f);
        const float ey = turned ? dy : (i % 2 == 0 ? 0.0f : (i < 2 ? 10.0f : -10.0f));
        b.ThickLine(14.0f, 13.0f, 14.0f + ex, 13.0f + ey, 1.5f, Palette::DarkWood.Base());
    }
    b.FillEllipse(14.0f, 13.0f, 2.5f, 2.5f, Palette::Metal.Light());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The beaver's stone likeness beside each turbine: ears, buck teeth and a flat tail; its eyes glow
// while its turbine turns.
PixelCanvas BeaverStatue(bool awake) {
    PixelCanvas c(22, 32);
    c.GroundShadow(11.0f, 30.0f, 9.0f, 2.0f);
    PixelCanvas b(22, 32);
    b.ShadeRect(3, 24, 16, 6, Palette::Stone);
    b.ShadeEllipse(11.0f, 17.0f, 7.0f, 7.0f, Palette::WarmStone, 1);
    b.ShadeEllipse(11.0f, 8.0f, 6.0f, 5.5f, Palette::WarmStone, 1);
    b.FillEllipse(6.0f, 3.5f, 1.8f, 1.8f, Palette::WarmStone.Dark());
    b.FillEllipse(16.0f, 3.5f, 1.8f, 1.8f, Palette::WarmStone.Dark());
    b.FillRect(10, 11, 2, 3, Palette::Paper.Shine());
    const Ink eye = awake ? Palette::Glow.Shine() : Palette::Stone.Deep();
    b.FillRect(8, 7, 2, 2, eye);
    b.FillRect(13, 7, 2, 2, eye);
    b.ShadeRect(15, 20, 6, 4, Palette::WarmStone);
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The drops thrown up at Zad's feet as he wades.
PixelCanvas Splash() {
    PixelCanvas c(12, 8);
    c.FillEllipse(6.0f, 6.0f, 5.0f, 1.6f, Palette::Water.Light().WithAlpha(200));
    c.FillEllipse(3.0f, 3.0f, 1.0f, 1.2f, Palette::Water.Shine());
    c.FillEllipse(8.5f, 2.0f, 1.0f, 1.2f, Palette::Water.Shine());
    c.FillEllipse(6.0f, 1.2f, 0.8f, 0.9f, Palette::Water.Shine());
    return c;
}

// The wooden block that dams the channel onto the right turbine.
PixelCanvas DamBlock() {
    PixelCanvas c(22, 22);
    c.GroundShadow(11.0f, 20.0f, 10.0f, 2.0f);
    PixelCanvas b(22, 22);
    b.ShadeRect(1, 4, 20, 15, Palette::Planks);
    b.Line(2, 9, 19, 9, Palette::Planks.Dark());
    b.Line(2, 14, 19, 14, Palette::Planks.Dark());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

Ramp BeamRamp(int colour) {
    return colour == 0 ? Palette::ClothRed : colour == 1 ? Palette::ClothBlue : Palette::ClothYellow;
}

// One of Sue's lamps on its stand, its glass in the colour of its beam, the hood turned to the east.
PixelCanvas SueLamp(int colour) {
    PixelCanvas c(20, 30);
    c.GroundShadow(10.0f, 28.0f, 8.0f, 2.0f);
    PixelCanvas b(20, 30);
    b.ShadeRect(8, 12, 4, 14, Palette::Metal);
    b.ShadeRect(4, 25, 12, 3, Palette::Metal);
    b.ShadeEllipse(9.0f, 8.0f, 6.5f, 6.5f, Palette::Metal, 1);
    b.ShadeEllipse(11.0f, 8.0f, 4.5f, 4.5f, BeamRamp(colour), 1);
    b.FillEllipse(12.5f, 6.5f, 1.3f, 1.3f, Palette::Paper.Shine());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A beam of light, brightest along its middle, fading a little towards its far end.
PixelCanvas SueBeam(int colour) {
    PixelCanvas c(90, 10);
    const Ramp ramp = BeamRamp(colour);
    for (int x = 0; x < 90; ++x) {
        const auto fade = static_cast<std::uint8_t>(255 - x);
        const auto soft = static_cast<std::uint8_t>(fade / 2);
        c.Set(x, 2, ramp.Base().WithAlpha(soft));
        c.Set(x, 3, ramp.Light().WithAlpha(fade));
        c.Set(x, 4, ramp.Shine().WithAlpha(fade));
        c.Set(x, 5, ramp.Shine().WithAlpha(fade));
        c.Set(x, 6, ramp.Light().WithAlpha(fade));
        c.Set(x, 7, ramp.Base().WithAlpha(soft));
    }
    return c;
}

// A statue of Sue holding up an orb; the orb is drawn white, so that it takes the colour mix given it.
PixelCanvas SueStatue() {
    PixelCanvas c(22, 40);
    c.GroundShadow(11.0f, 38.0f, 9.0f, 2.0f);
    PixelCanvas b(22, 40);
    b.ShadeRect(3, 32, 16, 6, Palette::Stone);
    b.ShadeEllipse(11.0f, 25.0f, 6.0f, 8.0f, Palette::Cobble, 1);
    b.ShadeEllipse(11.0f, 15.0f, 4.5f, 4.5f, Palette::Cobble, 1);
    b.ThickLine(6.0f, 22.0f, 5.0f, 9.0f, 1.5f, Palette::Cobble.Dark());
    b.ThickLine(16.0f, 22.0f, 17.0f, 9.0f, 1.5f, Palette::Cobble.Dark());
    b.FillRect(9, 14, 1, 1, Palette::Stone.Deep());
    b.FillRect(13, 14, 1, 1, Palette::Stone.Deep());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas SueOrb() {
    PixelCanvas c(14, 14);
    c.FillEllipse(7.0f, 7.0f, 6.0f, 6.0f, Palette::Snow.Light());
    c.FillEllipse(7.0f, 7.0f, 4.5f, 4.5f, Palette::Snow.Shine());
    c.FillEllipse(5.0f, 5.0f, 1.5f, 1.5f, Palette::Paper.Shine());
    c.Outline();
    return c;
}

// The bear statue the beam must light: a seated bear of dark stone with two empty eye sockets.
PixelCanvas BearStatue() {
    PixelCanvas c(36, 46);
    c.GroundShadow(18.0f, 44.0f, 15.0f, 2.5f);
    PixelCanvas b(36, 46);
    b.ShadeRect(4, 36, 28, 8, Palette::Stone);
    b.ShadeEllipse(18.0f, 27.0f, 12.0f, 10.0f, Palette::Cliff, 1);
    b.ShadeEllipse(18.0f, 13.0f, 9.0f, 8.0f, Palette::Cliff, 1);
    b.ShadeEllipse(10.0f, 6.0f, 3.0f, 3.0f, Palette::Cliff);
    b.ShadeEllipse(26.0f, 6.0f, 3.0f, 3.0f, Palette::Cliff);
    b.ShadeEllipse(18.0f, 17.0f, 4.0f, 3.0f, Palette::WarmStone);
    b.FillEllipse(18.0f, 15.5f, 1.5f, 1.0f, Palette::Stone.Deep());
    b.FillEllipse(14.0f, 11.0f, 2.0f, 2.0f, Palette::Stone.Deep());
    b.FillEllipse(22.0f, 11.0f, 2.0f, 2.0f, Palette::Stone.Deep());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas BearPupil() {
    PixelCanvas c(6, 6);
    c.FillEllipse(3.0f, 3.0f, 2.5f, 2.5f, Palette::Glow.Light());
    c.FillEllipse(3.0f, 3.0f, 1.2f, 1.2f, Palette::Glow.Shine());
    return c;
}

// The four runes of the bear's lock, carved on a slab: a line, a cross, a ring and a fork.
PixelCanvas BearRune(int rune, bool slab) {
    PixelCanvas c(20, 20);
    if (slab) c.ShadeRect(1, 1, 18, 18, Palette::Stone);
    const Ink ink = slab ? Palette::Rune.Light() : Palette::Rune.Shine();
    switch (rune) {
    case 0:
        c.ThickLine(10.0f, 4.0f, 10.0f, 16.0f, 1.5f, ink);
        break;
    case 1:
        c.ThickLine(5.0f, 5.0f, 15.0f, 15.0f, 1.5f, ink);
        c.ThickLine(15.0f, 5.0f, 5.0f, 15.0f, 1.5f, ink);
        break;
    case 2:
        c.FillEllipse(10.0f, 10.0f, 5.5f, 5.5f, ink);
        c.FillEllipse(10.0f, 10.0f, 3.5f, 3.5f, slab ? Palette::Stone.Base() : Palette::Stone.Deep());
        break;
    default:
        c.ThickLine(10.0f, 10.0f, 10.0f, 16.0f, 1.5f, ink);
        c.ThickLine(10.0f, 10.0f, 5.0f, 4.0f, 1.5f, ink);
        c.ThickLine(10.0f, 10.0f, 15.0f, 4.0f, 1.5f, ink);
        break;
    }
    c.Outline();
    return c;
}

// The frame of the rune window's four plates: solid above and below the row where each plate shows
// its rune, so the runes waiting above and below it stay hidden.
PixelCanvas RunePanel() {
    PixelCanvas c(112, 64);
    c.ShadeRect(1, 1, 110, 21, Palette::DarkWood);
    c.ShadeRect(1, 43, 110, 20, Palette::DarkWood);
    c.ShadeRect(1, 22, 4, 21, Palette::DarkWood);
    c.ShadeRect(107, 22, 4, 21, Palette::DarkWood);
    for (int i = 1; i < 4; ++i)
        c.ShadeRect(2 + 27 * i, 22, 3, 21, Palette::DarkWood);
    for (int i = 0; i < 4; ++i)
        c.FillEllipse(18.0f + 27.0f * static_cast<float>(i), 11.0f, 2.0f, 2.0f, Palette::Rune.Light());
    c.Outline();
    return c;
}

// The tablet on the wall a clue rune is painted on.
PixelCanvas ClueTablet() {
    PixelCanvas c(26, 26);
    c.ShadeRect(1, 1, 24, 24, Palette::WarmStone);
    c.FillRect(3, 3, 20, 20, Palette::Stone.Deep());
    c.Outline();
    return c;
}

// A floor tile of the bear room's coloured floors.
PixelCanvas ColourTile(bool red) {
    PixelCanvas c(16, 16);
    const Ramp ramp = red ? Palette::ClothRed : Palette::ClothGreen;
    c.FillRect(0, 0, 16, 16, ramp.Dark().WithAlpha(170));
    c.FillRect(1, 1, 14, 14, ramp.Base().WithAlpha(150));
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
    for (int i = 0; i < 3; ++i)
        sheet.Add("Beaver.Turbine." + std::to_string(i), Turbine(i), {14.0f, 28.0f});
    sheet.Add("Beaver.Statue", BeaverStatue(false), {11.0f, 30.0f});
    sheet.Add("Beaver.Statue.Awake", BeaverStatue(true), {11.0f, 30.0f});
    sheet.Add("Fx.Splash", Splash(), {6.0f, 6.0f});
    sheet.Add("Beaver.Block", DamBlock(), {11.0f, 20.0f});
    const char* beams[3] = {"Red", "Blue", "Yellow"};
    for (int i = 0; i < 3; ++i) {
        sheet.Add(std::string("Sue.Lamp.") + beams[i], SueLamp(i), {10.0f, 28.0f});
        sheet.Add(std::string("Fx.Beam.") + beams[i], SueBeam(i), {0.0f, 5.0f});
    }
    sheet.Add("Sue.Statue", SueStatue(), {11.0f, 38.0f});
    sheet.Add("Sue.Orb", SueOrb(), {7.0f, 7.0f});
    sheet.Add("Bear.Statue", BearStatue(), {18.0f, 44.0f});
    sheet.Add("Fx.BearPupil", BearPupil(), {3.0f, 3.0f});
    for (int i = 0; i < 4; ++i) {
        sheet.Add("Bear.Rune." + std::to_string(i), BearRune(i, true), {10.0f, 10.0f});
        sheet.Add("Bear.Clue." + std::to_string(i), BearRune(i, false), {10.0f, 10.0f});
    }
    sheet.Add("Bear.ClueTablet", ClueTablet(), {13.0f, 13.0f});
    sheet.Add("Bear.Panel", RunePanel(), {56.0f, 32.0f});
    sheet.Add("Fx.BearFloor.Red", ColourTile(true), {8.0f, 8.0f});
    sheet.Add("Fx.BearFloor.Green", ColourTile(false), {8.0f, 8.0f});
}

} // namespace content::art
