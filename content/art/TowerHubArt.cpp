#include "content/art/TowerHubArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

// A piece drawn edge to edge gets a pixel of room all round for its outline.
PixelCanvas Framed(const PixelCanvas& inner) {
    PixelCanvas c(inner.Width() + 2, inner.Height() + 2);
    c.Blit(inner, 1, 1);
    c.Outline();
    return c;
}

// A ring of carved stone standing on its end, the swirl of magic inside.
PixelCanvas Portal() {
    PixelCanvas c(44, 60);
    c.GroundShadow(22.0f, 57.0f, 18.0f, 3.0f);
    PixelCanvas p(44, 60);
    p.ShadeEllipse(22.0f, 30.0f, 20.0f, 27.0f, Palette::Stone);
    p.FillEllipse(22.0f, 30.0f, 15.0f, 22.0f, Palette::ClothPurple.Deep());
    for (int ring = 0; ring < 4; ++ring)
        p.FillEllipse(22.0f, 30.0f, 13.0f - ring * 3.0f, 20.0f - ring * 4.5f,
                      ring % 2 == 0 ? Palette::ClothPurple.Base() : Palette::Rune.Light());
    for (int y = 8; y < 52; ++y)
        for (int x = 7; x < 37; ++x)
            if (p.IsSet(x, y) && Hash8(x, y, 77) < 14) p.Set(x, y, Palette::Rune.Shine());
    for (int i = 0; i < 6; ++i) {
        const float a = 0.5f + i * 0.9f;
        p.FillRect(static_cast<int>(22.0f + std::cos(a) * 18.0f),
                   static_cast<int>(30.0f + std::sin(a) * 25.0f), 2, 2, Palette::Rune.Base());
    }
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A portal whose room is not open yet: the ring dark and empty.
PixelCanvas PortalClosed() {
    PixelCanvas c(44, 60);
    c.GroundShadow(22.0f, 57.0f, 18.0f, 3.0f);
    PixelCanvas p(44, 60);
    p.ShadeEllipse(22.0f, 30.0f, 20.0f, 27.0f, Palette::Stone);
    p.FillEllipse(22.0f, 30.0f, 15.0f, 22.0f, Palette::CaveStone.Deep());
    p.ThickLine(12.0f, 14.0f, 32.0f, 46.0f, 2.0f, Palette::Stone.Dark());
    p.ThickLine(32.0f, 14.0f, 12.0f, 46.0f, 2.0f, Palette::Stone.Dark());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// The pad a room's way home glows on: the portal's rings laid flat on the floor.
PixelCanvas ReturnPad() {
    PixelCanvas p(30, 16);
    p.ShadeEllipse(15.0f, 8.0f, 14.0f, 7.0f, Palette::Stone);
    p.FillEllipse(15.0f, 8.0f, 11.0f, 5.0f, Palette::ClothPurple.Deep());
    for (int ring = 0; ring < 3; ++ring)
        p.FillEllipse(15.0f, 8.0f, 9.0f - ring * 3.0f, 4.0f - ring * 1.3f,
                      ring % 2 == 0 ? Palette::ClothPurple.Base() : Palette::Rune.Light());
    for (int y = 2; y < 14; ++y)
        for (int x = 3; x < 27; ++x)
            if (p.IsSet(x, y) && Hash8(x, y, 91) < 18) p.Set(x, y, Palette::Rune.Shine());
    p.Outline();
    return p;
}

// The stone statue, villager faces pressed into it.
PixelCanvas Statue(bool masked) {
    PixelCanvas c(40, 56);
    c.GroundShadow(20.0f, 53.0f, 16.0f, 3.0f);
    PixelCanvas s(40, 56);
    s.ShadeRect(6, 40, 28, 13, Palette::Stone);
    s.ShadeEllipse(20.0f, 26.0f, 13.0f, 16.0f, Palette::WarmStone);
    s.ShadeEllipse(20.0f, 11.0f, 9.0f, 9.0f, Palette::WarmStone, 1);
    s.FillEllipse(16.0f, 10.0f, 1.5f, 1.5f, Palette::Stone.Deep());
    s.FillEllipse(24.0f, 10.0f, 1.5f, 1.5f, Palette::Stone.Deep());
    s.ThickLine(16.0f, 15.0f, 24.0f, 15.0f, 1.0f, Palette::Stone.Dark());
    for (int y = 18; y < 50; ++y)
        for (int x = 6; x < 34; ++x)
            if (s.IsSet(x, y) && Hash8(x, y, 23) < 12) s.Set(x, y, Palette::Stone.Dark());
    if (masked)
        s.FillEllipse(20.0f, 28.0f, 5.0f, 5.0f, Palette::Glow.Light().WithAlpha(200)); // the trapped light
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// What is left once it has burst: the plinth and rubble.
PixelCanvas StatueBroken() {
    PixelCanvas c(40, 56);
    c.GroundShadow(20.0f, 53.0f, 16.0f, 3.0f);
    PixelCanvas s(40, 56);
    s.ShadeRect(6, 40, 28, 13, Palette::Stone);
    for (int i = 0; i < 7; ++i)
        s.ShadeEllipse(8.0f + i * 4.0f, 38.0f - static_cast<float>(Hash8(i, 1, 5) % 6), 3.0f, 2.5f,
                       Palette::WarmStone);
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The item pedestal: a slim column with a bowl where the completion item is laid.
PixelCanvas ItemPedestal(const Ramp& stone) {
    PixelCanvas c(24, 34);
    c.GroundShadow(12.0f, 31.0f, 10.0f, 2.0f);
    PixelCanvas p(24, 34);
    p.ShadeRect(8, 10, 8, 20, stone);
    p.ShadeRect(4, 27, 16, 4, stone);
    p.ShadeEllipse(12.0f, 8.0f, 9.0f, 3.5f, stone, 1);
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// The ticket pedestal: a lectern with the ticket's slot.
PixelCanvas TicketPedestal() {
    PixelCanvas c(26, 30);
    c.GroundShadow(13.0f, 27.0f, 11.0f, 2.0f);
    PixelCanvas p(26, 30);
    p.ShadeRect(9, 12, 8, 15, Palette::Stone);
    p.ShadeRect(5, 24, 16, 4, Palette::Stone);
    p.FillPolygon({{2.0f, 6.0f}, {24.0f, 6.0f}, {21.0f, 13.0f}, {5.0f, 13.0f}}, Palette::Gold.Base());
    p.FillRect(8, 8, 10, 3, Palette::Gold.Deep());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// The reward ticket, drawn over its pedestal.
PixelCanvas Ticket() {
    PixelCanvas c(14, 9);
    c.ShadeRect(0, 0, 14, 9, Palette::Paper);
    c.FillRect(3, 3, 8, 3, Palette::ClothRed.Base());
    return Framed(c);
}

// The heart door: a heavy door with a heart that fills as it opens.
PixelCanvas HeartDoor() {
    PixelCanvas c(40, 48);
    c.ShadeRect(0, 0, 40, 48, Palette::Stone);
    c.ShadeRect(5, 6, 30, 42, Palette::DarkWood);
    c.FillEllipse(15.0f, 20.0f, 5.0f, 5.0f, Palette::Berry.Base());
    c.FillEllipse(25.0f, 20.0f, 5.0f, 5.0f, Palette::Berry.Base());
    c.FillPolygon({{10.0f, 21.0f}, {30.0f, 21.0f}, {20.0f, 33.0f}}, Palette::Berry.Base());
    return Framed(c);
}

// The door to the next floor, shut.
PixelCanvas FloorDoor() {
    PixelCanvas c(40, 48);
    c.ShadeRect(0, 0, 40, 48, Palette::Stone);
    c.ShadeRect(5, 6, 30, 42, Palette::Cliff);
    c.ThickLine(20.0f, 6.0f, 20.0f, 47.0f, 1.0f, Palette::Cliff.Deep());
    c.FillRect(17, 26, 2, 4, Palette::Metal.Light());
    c.FillRect(22, 26, 2, 4, Palette::Metal.Light());
    return Framed(c);
}

// Steps up and down between floors.
PixelCanvas Stairs(bool up) {
    PixelCanvas c(36, 30);
    for (int step = 0; step < 5; ++step) {
        const int y = up ? step * 6 : (4 - step) * 6;
        c.ShadeRect(step * 2, y, 36 - step * 4, 6, Palette::Cobble);
        c.FillRect(step * 2, y + 5, 36 - step * 4, 1, Palette::Cobble.Deep());
    }
    return Framed(c);
}

// The long carpet of the floor.
PixelCanvas Carpet(const Ramp& cloth) {
    PixelCanvas c(40, 100);
    c.ShadeRect(0, 0, 40, 100, cloth);
    c.FillRect(3, 0, 2, 100, Palette::Gold.Base());
    c.FillRect(35, 0, 2, 100, Palette::Gold.Base());
    for (int y = 8; y < 100; y += 16)
        c.FillEllipse(20.0f, static_cast<float>(y), 5.0f, 3.0f, Palette::Gold.Light());
    return Framed(c);
}

// A fallen block of the tower's stone.
PixelCanvas Rock(int seed) {
    PixelCanvas c(22, 18);
    c.GroundShadow(11.0f, 16.0f, 10.0f, 2.0f);
    PixelCanvas r(22, 18);
    r.ShadeEllipse(11.0f, 9.0f, 9.0f, 7.0f, Palette::Stone);
    for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 20; ++x)
            if (r.IsSet(x, y) && Hash8(x, y, seed) < 24) r.Set(x, y, Palette::MossStone.Base());
    r.Outline();
    c.Blit(r, 0, 0);
    return c;
}

// The floor's number plate over the pedestal: a dark field for two brass digits.
PixelCanvas NumberPlate() {
    PixelCanvas c(24, 16);
    c.ShadeRect(0, 0, 24, 16, Palette::Gold);
    c.FillRect(2, 2, 20, 12, Palette::Gold.Deep());
    return Framed(c);
}

// Digits three pixels wide and five high, one row per string, '#' set.
constexpr const char* DigitRows[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

// One brass digit for the plates: the floor's number and the hearts a door asks for.
PixelCanvas Digit(int digit) {
    PixelCanvas c(8, 12);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (DigitRows[digit][row][col] == '#')
                c.FillRect(1 + col * 2, 1 + row * 2, 2, 2,
                           row == 0 ? Palette::Gold.Shine() : Palette::Gold.Light());
    c.Outline();
    return c;
}

// The heart door's sign: a board on a post, a heart and room for the hearts it asks for.
PixelCanvas HeartSign() {
    PixelCanvas c(30, 24);
    c.GroundShadow(15.0f, 22.0f, 5.0f, 1.5f);
    PixelCanvas s(30, 24);
    s.ShadeRect(13, 13, 4, 9, Palette::Wood);
    s.ShadeRect(2, 2, 26, 13, Palette::Wood);
    s.FillRect(12, 4, 15, 9, Palette::DarkWood.Dark());
    s.FillEllipse(5.5f, 7.0f, 2.2f, 2.2f, Palette::ClothRed.Base());
    s.FillEllipse(9.5f, 7.0f, 2.2f, 2.2f, Palette::ClothRed.Base());
    s.FillPolygon({{3.3f, 7.8f}, {11.7f, 7.8f}, {7.5f, 12.5f}}, Palette::ClothRed.Base());
    s.Set(5, 6, Palette::ClothRed.Shine());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The fairy guide: a small glowing figure on bright wings.
PixelCanvas Fairy(bool wingsUp) {
    PixelCanvas c(24, 30);
    c.GroundShadow(12.0f, 28.0f, 6.0f, 1.5f);
    PixelCanvas f(24, 30);
    const float wingY = wingsUp ? 9.0f : 13.0f;
    f.FillEllipse(6.0f, wingY, 5.0f, 4.0f, Palette::Glass.Light());
    f.FillEllipse(18.0f, wingY, 5.0f, 4.0f, Palette::Glass.Light());
    f.ShadeEllipse(12.0f, 17.0f, 4.0f, 6.0f, Palette::ClothGreen);
    f.ShadeEllipse(12.0f, 8.0f, 4.0f, 4.0f, Palette::SkinLight, 1);
    f.FillEllipse(12.0f, 5.0f, 4.5f, 2.0f, Palette::ClothYellow.Light());
    f.Set(10, 8, Palette::Night.Deep());
    f.Set(14, 8, Palette::Night.Deep());
    f.Outline();
    c.Blit(f, 0, 0);
    return c;
}

// The slim pedestal by the portal: a thin column with a round cap, of the floor's stone.
PixelCanvas SlimPedestal(const Ramp& stone) {
    PixelCanvas c(16, 36);
    c.GroundShadow(8.0f, 33.0f, 6.0f, 1.5f);
    PixelCanvas p(16, 36);
    p.ShadeRect(5, 8, 6, 24, stone);
    p.ShadeRect(2, 30, 12, 4, stone);
    p.ShadeEllipse(8.0f, 6.0f, 6.0f, 3.0f, stone, 1);
    p.FillRect(6, 14, 4, 1, stone.Deep());
    p.FillRect(6, 22, 4, 1, stone.Deep());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// The glow round the floor door's lintel, in the floor's light; the whole frame once the floor is done.
PixelCanvas DoorGlow(const Ramp& light, bool whole) {
    PixelCanvas c(48, whole ? 56 : 16);
    if (whole) {
        for (int ring = 0; ring < 3; ++ring) {
            const Ink ink = ring == 0 ? light.Deep() : ring == 1 ? light.Base() : light.Light();
            c.FillRect(ring, ring, 48 - ring * 2, 2, ink);
            c.FillRect(ring, ring, 2, 56 - ring, ink);
            c.FillRect(46 - ring, ring, 2, 56 - ring, ink);
        }
    } else {
        c.FillEllipse(24.0f, 10.0f, 23.0f, 6.0f, light.Deep());
        c.FillEllipse(24.0f, 10.0f, 18.0f, 4.0f, light.Base());
        c.FillEllipse(24.0f, 10.0f, 11.0f, 2.5f, light.Shine());
    }
    return c;
}

// The stairs up behind a heart door: the steps with a heart laid in the top one.
PixelCanvas StairsHeart() {
    PixelCanvas c = Stairs(true);
    c.FillEllipse(16.0f, 4.0f, 2.0f, 2.0f, Palette::Berry.Base());
    c.FillEllipse(21.0f, 4.0f, 2.0f, 2.0f, Palette::Berry.Base());
    c.FillPolygon({{14.0f, 4.5f}, {23.0f, 4.5f}, {18.5f, 9.0f}}, Palette::Berry.Base());
    return c;
}

} // namespace

void AddTowerHubArt(SpriteSheet& sheet) {
    sheet.Add("Hub.SlimPedestal.Stone", SlimPedestal(Palette::Stone), {8.0f, 33.0f});
    sheet.Add("Hub.SlimPedestal.Moss", SlimPedestal(Palette::MossStone), {8.0f, 33.0f});
    sheet.Add("Hub.SlimPedestal.Sand", SlimPedestal(Palette::Sand), {8.0f, 33.0f});
    sheet.Add("Hub.SlimPedestal.Warm", SlimPedestal(Palette::WarmStone), {8.0f, 33.0f});
    sheet.Add("Hub.SlimPedestal.Snow", SlimPedestal(Palette::Snow), {8.0f, 33.0f});
    sheet.Add("Fx.HubDoorGlow.Top.Gold", DoorGlow(Palette::Glow, false), {24.0f, 8.0f});
    sheet.Add("Fx.HubDoorGlow.Top.Green", DoorGlow(Palette::Leaves, false), {24.0f, 8.0f});
    sheet.Add("Fx.HubDoorGlow.Top.Blue", DoorGlow(Palette::Water, false), {24.0f, 8.0f});
    sheet.Add("Fx.HubDoorGlow.Top.Sand", DoorGlow(Palette::Sand, false), {24.0f, 8.0f});
    sheet.Add("Fx.HubDoorGlow.Top.Snow", DoorGlow(Palette::Snow, false), {24.0f, 8.0f});
    sheet.Add("Fx.HubDoorGlow.Complete.Gold", DoorGlow(Palette::Glow, true), {24.0f, 52.0f});
    sheet.Add("Fx.HubDoorGlow.Complete.Green", DoorGlow(Palette::Leaves, true), {24.0f, 52.0f});
    sheet.Add("Fx.HubDoorGlow.Complete.Blue", DoorGlow(Palette::Water, true), {24.0f, 52.0f});
    sheet.Add("Fx.HubDoorGlow.Complete.Sand", DoorGlow(Palette::Sand, true), {24.0f, 52.0f});
    sheet.Add("Fx.HubDoorGlow.Complete.Snow", DoorGlow(Palette::Snow, true), {24.0f, 52.0f});
    sheet.Add("Hub.Stairs.UpHeart", StairsHeart(), {19.0f, 30.0f});
    sheet.Add("Hub.Portal", Portal(), {22.0f, 57.0f});
    sheet.Add("Hub.Portal.Closed", PortalClosed(), {22.0f, 57.0f});
    sheet.Add("Hub.ReturnPad", ReturnPad(), {15.0f, 8.0f});
    sheet.Add("Hub.Statue", Statue(true), {20.0f, 53.0f});
    sheet.Add("Hub.Statue.Plain", Statue(false), {20.0f, 53.0f});
    sheet.Add("Hub.Statue.Broken", StatueBroken(), {20.0f, 53.0f});
    sheet.Add("Hub.Pedestal.Stone", ItemPedestal(Palette::Stone), {12.0f, 31.0f});
    sheet.Add("Hub.Pedestal.Moss", ItemPedestal(Palette::MossStone), {12.0f, 31.0f});
    sheet.Add("Hub.Pedestal.Sand", ItemPedestal(Palette::Sand), {12.0f, 31.0f});
    sheet.Add("Hub.Pedestal.Warm", ItemPedestal(Palette::WarmStone), {12.0f, 31.0f});
    sheet.Add("Hub.Pedestal.Snow", ItemPedestal(Palette::Snow), {12.0f, 31.0f});
    sheet.Add("Hub.TicketPedestal", TicketPedestal(), {13.0f, 27.0f});
    sheet.Add("Hub.Ticket", Ticket(), {8.0f, 5.0f});
    sheet.Add("Hub.HeartDoor", HeartDoor(), {21.0f, 48.0f});
    sheet.Add("Hub.FloorDoor", FloorDoor(), {21.0f, 48.0f});
    sheet.Add("Hub.Stairs.Up", Stairs(true), {19.0f, 30.0f});
    sheet.Add("Hub.Stairs.Down", Stairs(false), {19.0f, 30.0f});
    sheet.Add("Hub.Carpet.Red", Carpet(Palette::ClothRed), {21.0f, 51.0f});
    sheet.Add("Hub.Carpet.Green", Carpet(Palette::ClothGreen), {21.0f, 51.0f});
    sheet.Add("Hub.Carpet.Blue", Carpet(Palette::ClothBlue), {21.0f, 51.0f});
    sheet.Add("Hub.Carpet.Yellow", Carpet(Palette::ClothYellow), {21.0f, 51.0f});
    sheet.Add("Hub.Carpet.Purple", Carpet(Palette::ClothPurple), {21.0f, 51.0f});
    sheet.Add("Hub.Rock.A", Rock(3), {11.0f, 16.0f});
    sheet.Add("Hub.Rock.B", Rock(9), {11.0f, 16.0f});
    sheet.Add("Hub.Fairy.0", Fairy(true), {12.0f, 28.0f});
    sheet.Add("Hub.Fairy.1", Fairy(false), {12.0f, 28.0f});
    sheet.Add("Hub.NumberPlate", NumberPlate(), {13.0f, 9.0f});
    sheet.Add("Hub.HeartSign", HeartSign(), {15.0f, 22.0f});
    for (int digit = 0; digit < 10; ++digit)
        sheet.Add("Hub.Digit." + std::to_string(digit), Digit(digit), {4.0f, 6.0f});
}

} // namespace content::art
