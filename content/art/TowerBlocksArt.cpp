#include "content/art/TowerBlocksArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

// A square stone slab set in the floor, its rune lit while pressed down.
PixelCanvas Plate(bool pressed) {
    PixelCanvas c(26, 16);
    PixelCanvas p(26, 16);
    const int lift = pressed ? 2 : 0;
    p.ShadeRect(1, 2 + lift, 24, 12 - lift, Palette::Cobble);
    p.FillRect(1, 12, 24, 3, Palette::Stone.Dark());
    p.FillRect(9, 5 + lift, 8, 4, pressed ? Palette::Rune.Light() : Palette::Night.Light());
    p.Set(12, 6 + lift, pressed ? Palette::Rune.Shine() : Palette::Stone.Light());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A squat owl of grey stone on a plinth, heavy enough to need a push.
PixelCanvas Statue() {
    PixelCanvas c(24, 32);
    c.GroundShadow(12.0f, 29.5f, 11.0f, 2.5f);
    PixelCanvas s(24, 32);
    s.ShadeRect(3, 22, 18, 8, Palette::Stone);
    s.ShadeEllipse(12.0f, 15.0f, 8.0f, 8.0f, Palette::MossStone);
    s.ShadeEllipse(12.0f, 7.0f, 6.5f, 5.5f, Palette::MossStone, 1);
    s.FillEllipse(9.5f, 7.0f, 1.8f, 1.8f, Palette::Gold.Light());
    s.FillEllipse(14.5f, 7.0f, 1.8f, 1.8f, Palette::Gold.Light());
    s.Set(12, 9, Palette::Gold.Dark());
    s.FillRect(4, 1, 2, 3, Palette::MossStone.Dark()); // ear tufts
    s.FillRect(18, 1, 2, 3, Palette::MossStone.Dark());
    for (int y = 12; y < 21; y += 3)
        s.Line(8, y, 16, y, Palette::MossStone.Dark());
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The statue sunk into its hole: only its head shows, flush with the floor.
PixelCanvas StatueSet() {
    PixelCanvas c(26, 18);
    c.FillEllipse(13.0f, 10.0f, 12.0f, 7.0f, Palette::Stone.Deep());
    c.ShadeEllipse(13.0f, 9.0f, 7.0f, 5.5f, Palette::MossStone, 1);
    c.FillEllipse(10.5f, 8.5f, 1.6f, 1.6f, Palette::Gold.Shine());
    c.FillEllipse(15.5f, 8.5f, 1.6f, 1.6f, Palette::Gold.Shine());
    c.Outline();
    return c;
}

// A dark pit with a crumbled rim.
PixelCanvas Hole() {
    PixelCanvas c(28, 20);
    c.FillEllipse(14.0f, 10.0f, 13.0f, 8.5f, Palette::Stone.Dark());
    c.FillEllipse(14.0f, 11.0f, 11.0f, 6.5f, Palette::Night.Deep());
    for (int x = 3; x < 25; x += 2)
        if (Hash8(x, 3, 41) < 120)
            c.Set(x, 3 + static_cast<int>(Hash8(x, 5, 41) % 2), Palette::Stone.Light());
    c.Outline();
    return c;
}

// A bronze fire bowl on a short stem.
PixelCanvas Bowl() {
    PixelCanvas c(22, 24);
    c.GroundShadow(11.0f, 22.0f, 8.0f, 2.0f);
    PixelCanvas b(22, 24);
    b.ShadeRect(8, 12, 6, 8, Palette::Metal);
    b.ShadeRect(5, 19, 12, 3, Palette::Metal);
    b.ShadeEllipse(11.0f, 8.0f, 10.0f, 5.0f, Palette::Gold);
    b.FillEllipse(11.0f, 6.0f, 8.0f, 2.2f, Palette::Night.Deep()); // the bowl's dark inside
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

PixelCanvas Flame() {
    PixelCanvas c(14, 20);
    c.FillPolygon({{7.0f, 0.0f}, {13.0f, 13.0f}, {10.0f, 19.0f}, {4.0f, 19.0f}, {1.0f, 13.0f}},
                  Palette::ClothRed.Light());
    c.FillPolygon({{7.0f, 5.0f}, {11.0f, 14.0f}, {9.0f, 19.0f}, {5.0f, 19.0f}, {3.0f, 14.0f}},
                  Palette::Glow.Base());
    c.FillEllipse(7.0f, 16.0f, 2.0f, 2.5f, Palette::Glow.Shine());
    c.Outline();
    return c;
}

PixelCanvas Halo() {
    PixelCanvas c(32, 32);
    for (int ring = 0; ring < 5; ++ring)
        c.FillEllipse(16.0f, 16.0f, 15.0f - static_cast<float>(ring) * 3.0f,
                      15.0f - static_cast<float>(ring) * 3.0f,
                      Palette::Glow.Light().WithAlpha(static_cast<std::uint8_t>(24 + ring * 18)));
    return c;
}

// A silver mirror on a wooden back, drawn flat; the room turns it.
PixelCanvas Mirror() {
    PixelCanvas c(32, 10);
    c.ShadeRect(1, 1, 30, 8, Palette::DarkWood);
    c.ShadeRect(3, 2, 26, 4, Palette::Metal);
    c.Line(5, 3, 13, 3, Palette::Metal.Shine());
    c.Outline();
    return c;
}

// The beam's crystal in an iron mount.
PixelCanvas Emitter() {
    PixelCanvas c(18, 22);
    c.GroundShadow(9.0f, 20.0f, 7.0f, 2.0f);
    PixelCanvas e(18, 22);
    e.ShadeRect(3, 14, 12, 6, Palette::Metal);
    e.FillPolygon({{9.0f, 0.0f}, {14.0f, 8.0f}, {9.0f, 15.0f}, {4.0f, 8.0f}}, Palette::ClothRed.Base());
    e.FillPolygon({{9.0f, 2.0f}, {12.0f, 8.0f}, {9.0f, 11.0f}}, Palette::ClothRed.Shine());
    e.Outline();
    c.Blit(e, 0, 0);
    return c;
}

// A stone eye set in a block: closed it is a dark slit; the pupil is drawn over it when it opens.
PixelCanvas EyeBlock() {
    PixelCanvas c(24, 24);
    c.GroundShadow(12.0f, 22.0f, 11.0f, 2.0f);
    PixelCanvas e(24, 24);
    e.ShadeRect(1, 2, 22, 19, Palette::Stone);
    e.FillEllipse(12.0f, 10.0f, 8.0f, 4.5f, Palette::Night.Deep());
    e.Line(5, 10, 19, 10, Palette::Stone.Dark());
    e.Outline();
    c.Blit(e, 0, 0);
    return c;
}

PixelCanvas Pupil() {
    PixelCanvas c(18, 12);
    c.FillEllipse(9.0f, 6.0f, 7.5f, 4.5f, Palette::Glow.Shine());
    c.FillEllipse(9.0f, 6.0f, 3.0f, 4.0f, Palette::ClothGreen.Base());
    c.FillEllipse(9.0f, 6.0f, 1.0f, 3.0f, Palette::Night.Deep());
    c.Outline();
    return c;
}

// A rune carved in the floor that only the glass shows.
PixelCanvas Rune() {
    PixelCanvas c(22, 22);
    c.FillEllipse(11.0f, 11.0f, 9.5f, 9.5f, Palette::Rune.Dark());
    c.ThickLine(11.0f, 3.0f, 11.0f, 19.0f, 1.5f, Palette::Rune.Light());
    c.ThickLine(5.0f, 8.0f, 17.0f, 14.0f, 1.5f, Palette::Rune.Light());
    c.ThickLine(5.0f, 14.0f, 17.0f, 8.0f, 1.5f, Palette::Rune.Shine());
    c.Outline();
    return c;
}

PixelCanvas Padlock() {
    PixelCanvas c(14, 16);
    c.ThickLine(4.0f, 7.0f, 4.0f, 3.0f, 1.5f, Palette::Metal.Light());
    c.ThickLine(10.0f, 7.0f, 10.0f, 3.0f, 1.5f, Palette::Metal.Light());
    c.ThickLine(4.0f, 3.0f, 10.0f, 3.0f, 1.5f, Palette::Metal.Light());
    c.ShadeRect(1, 7, 12, 8, Palette::Gold);
    c.FillRect(6, 9, 2, 4, Palette::Night.Deep());
    c.Outline();
    return c;
}

// A stone stand with a golden book open on it, found only through the golden glass.
PixelCanvas BookPedestal() {
    PixelCanvas c(20, 30);
    c.GroundShadow(10.0f, 28.0f, 8.0f, 2.0f);
    PixelCanvas b(20, 30);
    b.ShadeRect(3, 24, 14, 4, Palette::Stone);
    b.ShadeRect(6, 12, 8, 12, Palette::Stone);
    b.ShadeRect(2, 9, 16, 4, Palette::Stone);
    b.ShadeRect(3, 3, 7, 6, Palette::Gold);
    b.ShadeRect(10, 3, 7, 6, Palette::Gold);
    b.FillRect(9, 3, 2, 6, Palette::Gold.Dark()); // the spine
    b.FillRect(4, 5, 4, 1, Palette::Plaster.Light());
    b.FillRect(12, 5, 4, 1, Palette::Plaster.Light());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// The dark meter: a slate bar with five notches, and the violet fill drawn over it.
PixelCanvas MeterBack() {
    PixelCanvas c(86, 18);
    c.ShadeRect(1, 1, 84, 16, Palette::Stone);
    c.FillRect(3, 4, 80, 10, Palette::Night.Deep());
    for (int notch = 1; notch < 5; ++notch)
        c.FillRect(3 + notch * 16, 4, 1, 10, Palette::Stone.Light());
    c.Outline();
    return c;
}

PixelCanvas MeterFill() {
    PixelCanvas c(82, 12);
    c.FillRect(1, 1, 80, 10, Palette::Night.Light());
    c.FillRect(1, 2, 80, 3, Palette::Rune.Light().Towards(Palette::Night.Light(), 128));
    c.Outline();
    return c;
}

} // namespace

void AddTowerBlocksArt(SpriteSheet& sheet) {
    sheet.Add("Blocks.Plate.Up", Plate(false), {13.0f, 8.0f});
    sheet.Add("Blocks.Plate.Down", Plate(true), {13.0f, 8.0f});
    sheet.Add("Blocks.Statue", Statue(), {12.0f, 29.0f});
    sheet.Add("Blocks.Statue.Set", StatueSet(), {13.0f, 10.0f});
    sheet.Add("Blocks.Hole", Hole(), {14.0f, 10.0f});
    sheet.Add("Blocks.Bowl", Bowl(), {11.0f, 21.0f});
    sheet.Add("Blocks.Flame", Flame(), {7.0f, 19.0f});
    sheet.Add("Fx.BowlGlow", Halo(), {16.0f, 16.0f});
    sheet.Add("Blocks.Mirror", Mirror(), {16.0f, 5.0f});
    sheet.Add("Blocks.Emitter", Emitter(), {9.0f, 19.0f});
    sheet.Add("Blocks.Eye", EyeBlock(), {12.0f, 20.0f});
    sheet.Add("Blocks.Pupil", Pupil(), {9.0f, 6.0f});
    sheet.Add("Blocks.Rune", Rune(), {11.0f, 11.0f});
    sheet.Add("Blocks.Padlock", Padlock(), {7.0f, 8.0f});
    sheet.Add("Blocks.BookPedestal", BookPedestal(), {10.0f, 28.0f});
    sheet.Add("Blocks.Meter.Back", MeterBack(), {43.0f, 9.0f});
    sheet.Add("Blocks.Meter.Fill", MeterFill(), {41.0f, 6.0f});
}

} // namespace content::art
