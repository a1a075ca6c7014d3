#include "content/art/FishingArt.h"
#include "content/art/ItemArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

// A fish seen from the side, its head to the right: body, tail, fin, eye.
PixelCanvas Fish(const Ramp& body, Ink belly, Ink fin) {
    PixelCanvas c(IconSize, IconSize);
    c.FillPolygon({{2.0f, 6.0f}, {8.0f, 12.0f}, {2.0f, 18.0f}}, fin);
    c.ShadeEllipse(13.0f, 12.0f, 8.5f, 5.0f, body);
    c.FillEllipse(14.0f, 14.0f, 5.5f, 2.0f, belly);
    c.FillPolygon({{11.0f, 7.5f}, {15.0f, 3.5f}, {16.0f, 8.0f}}, fin);
    c.Line(17, 9, 17, 15, body.Deep());
    c.FillEllipse(19.0f, 11.0f, 1.2f, 1.2f, Palette::Paper.Shine());
    c.Set(19, 11, Palette::Night.Base());
    c.Outline();
    return c;
}

// The toy frog: a green rubber frog with a wind-up key on its back.
PixelCanvas ToyFrog() {
    PixelCanvas c(IconSize, IconSize);
    c.ShadeEllipse(12.0f, 15.0f, 8.0f, 6.0f, Palette::ClothGreen);
    c.ShadeEllipse(8.0f, 8.5f, 3.0f, 3.0f, Palette::ClothGreen, 1);
    c.ShadeEllipse(16.0f, 8.5f, 3.0f, 3.0f, Palette::ClothGreen, 1);
    c.FillEllipse(8.0f, 8.0f, 1.4f, 1.4f, Palette::Paper.Shine());
    c.FillEllipse(16.0f, 8.0f, 1.4f, 1.4f, Palette::Paper.Shine());
    c.Set(8, 8, Palette::Night.Base());
    c.Set(16, 8, Palette::Night.Base());
    c.Line(9, 16, 15, 16, Palette::ClothGreen.Deep());
    c.FillEllipse(4.5f, 20.0f, 3.0f, 1.5f, Palette::ClothGreen.Dark());
    c.FillEllipse(19.5f, 20.0f, 3.0f, 1.5f, Palette::ClothGreen.Dark());
    c.FillRect(20, 11, 3, 1, Palette::Gold.Base());
    c.FillRect(22, 9, 1, 5, Palette::Gold.Light());
    c.Outline();
    return c;
}

// The rod as the hero holds it: the grip low on the left, the pole rising to the tip at the top right.
PixelCanvas HeldRod() {
    PixelCanvas c(26, 30);
    c.ThickLine(3.0f, 27.0f, 23.0f, 2.0f, 1.6f, Palette::Wood.Base());
    c.Line(4, 27, 23, 2, Palette::Wood.Light());
    c.ThickLine(2.5f, 28.0f, 6.5f, 23.0f, 2.6f, Palette::Night.Light());
    c.FillEllipse(7.5f, 24.5f, 1.8f, 1.8f, Palette::Metal.Base());
    c.Outline();
    return c;
}

// The float, red over white, riding on the water.
PixelCanvas HookFloating() {
    PixelCanvas c(8, 10);
    c.FillEllipse(4.0f, 3.5f, 2.8f, 2.8f, Palette::ClothRed.Base());
    c.FillEllipse(4.0f, 6.0f, 2.8f, 2.0f, Palette::Paper.Shine());
    c.Line(4, 0, 4, 1, Palette::Night.Light());
    c.Outline();
    return c;
}

// The float pulled under: only its tip shows in a dark ring.
PixelCanvas HookUnderWater() {
    PixelCanvas c(12, 8);
    c.FillEllipse(6.0f, 4.0f, 5.0f, 2.6f, Palette::Water.Dark());
    c.FillEllipse(6.0f, 4.0f, 3.4f, 1.6f, Palette::Water.Base());
    c.FillEllipse(6.0f, 3.5f, 1.4f, 1.2f, Palette::ClothRed.Base());
    return c;
}

// A ring of foam where the hook lands or leaves the water.
PixelCanvas Splash() {
    PixelCanvas c(18, 10);
    c.FillEllipse(9.0f, 5.0f, 8.0f, 4.0f, Palette::Water.Shine());
    c.FillEllipse(9.0f, 5.0f, 6.0f, 2.6f, Palette::Water.Light().WithAlpha(0));
    return c;
}

// A fish's dark shape under the surface, its head up.
PixelCanvas FishShadow() {
    PixelCanvas c(8, 16);
    c.FillEllipse(4.0f, 6.0f, 2.6f, 5.0f, Palette::Water.Deep().WithAlpha(170));
    c.FillPolygon({{1.5f, 15.0f}, {4.0f, 10.5f}, {6.5f, 15.0f}}, Palette::Water.Deep().WithAlpha(170));
    return c;
}

} // namespace

void AddFishingArt(SpriteSheet& sheet) {
    const Point centre{IconSize / 2.0f, IconSize / 2.0f};
    sheet.Add("Item.Fish.Minnow", Fish(Palette::Metal, Palette::Snow.Light(), Palette::Metal.Dark()), centre);
    sheet.Add("Item.Fish.Carp", Fish(Palette::Gold, Palette::ClothCream.Light(), Palette::Autumn.Base()),
              centre);
    sheet.Add("Item.Fish.Trout", Fish(Palette::Teal, Palette::Berry.Shine(), Palette::Teal.Dark()), centre);
    sheet.Add("Item.Fish.Bream", Fish(Palette::ClothBlue, Palette::Glass.Shine(), Palette::RoofBlue.Dark()),
              centre);
    sheet.Add("Item.ToyFrog", ToyFrog(), centre);
    sheet.Add("Fishing.Rod", HeldRod(), {3.0f, 27.0f});
    sheet.Add("Fishing.Hook", HookFloating(), {4.0f, 6.0f});
    sheet.Add("Fx.HookUnder", HookUnderWater(), {6.0f, 4.0f});
    sheet.Add("Fx.FishingSplash", Splash(), {9.0f, 5.0f});
    sheet.Add("Shadow.Fish", FishShadow(), {4.0f, 8.0f});
}

} // namespace content::art
