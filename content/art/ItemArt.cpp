#include "content/art/ItemArt.h"
#include "content/art/Palette.h"
#include "content/art/SpriteSheet.h"
#include "content/art/ToolArt.h"

namespace content::art {

namespace {

PixelCanvas Icon() {
    return PixelCanvas(IconSize, IconSize);
}

PixelCanvas Done(PixelCanvas c) {
    c.Outline();
    return c;
}

PixelCanvas Wood() {
    PixelCanvas c = Icon();
    for (int i = 0; i < 2; ++i) {
        const int y = 7 + i * 6, x = 3 + i * 2;
        c.ShadeRect(x, y, 15, 6, Palette::Bark);
        c.ShadeEllipse(static_cast<float>(x + 15), static_cast<float>(y) + 3.0f, 3.0f, 3.0f, Palette::Wood,
                       1);
        c.Set(x + 15, y + 3, Palette::Wood.Dark());
    }
    return Done(c);
}

PixelCanvas Stone() {
    PixelCanvas c = Icon();
    c.ShadeEllipse(12.0f, 13.0f, 9.0f, 7.0f, Palette::Stone);
    c.ShadeEllipse(9.0f, 10.0f, 4.5f, 3.5f, Palette::Stone, 1);
    c.Set(14, 15, Palette::Stone.Deep());
    c.Set(15, 14, Palette::Stone.Deep());
    return Done(c);
}

PixelCanvas Tool(HeldTool tool) {
    PixelCanvas c = Icon();
    const PixelCanvas drawn = DrawHeldTool(tool).Rotated(40, ToolGrip, ToolGrip);
    c.Blit(drawn, 0, -1);
    return Done(c);
}

PixelCanvas Berries() {
    PixelCanvas c = Icon();
    c.FillPolygon({{12.0f, 3.0f}, {18.0f, 4.0f}, {13.0f, 8.0f}}, Palette::Leaves.Light());
    const float spots[4][2] = {{8.0f, 12.0f}, {15.0f, 11.0f}, {11.0f, 17.0f}, {17.0f, 17.0f}};
    for (const auto& s : spots)
        c.ShadeEllipse(s[0], s[1], 3.6f, 3.6f, Palette::Berry);
    return Done(c);
}

PixelCanvas MagnifyingGlass() {
    PixelCanvas c = Icon();
    c.ThickLine(14.0f, 14.0f, 21.0f, 21.0f, 3.0f, Palette::Wood.Base());
    c.FillEllipse(10.0f, 10.0f, 8.0f, 8.0f, Palette::Gold.Base());
    c.ShadeEllipse(10.0f, 10.0f, 6.0f, 6.0f, Palette::Glass, 1);
    c.Set(7, 7, Palette::Glass.Shine());
    c.Set(8, 7, Palette::Glass.Shine());
    return Done(c);
}

PixelCanvas TowerTicket() {
    PixelCanvas c = Icon();
    c.ShadeRect(2, 5, 20, 14, Palette::Paper);
    for (int y = 7; y < 18; y += 2)
        c.Set(7, y, Palette::Paper.Dark());
    // A little tower on it.
    c.FillRect(13, 9, 4, 8, Palette::Stone.Base());
    c.FillPolygon({{12.0f, 9.0f}, {15.0f, 5.5f}, {18.0f, 9.0f}}, Palette::RoofBlue.Base());
    c.Set(14, 12, Palette::Glow.Base());
    return Done(c);
}

PixelCanvas GoldenGlass() {
    PixelCanvas c = Icon();
    c.FillPolygon({{6.0f, 3.0f}, {18.0f, 3.0f}, {15.0f, 12.0f}, {9.0f, 12.0f}}, Palette::Gold.Base());
    c.FillRect(11, 12, 2, 6, Palette::Gold.Dark());
    c.ShadeRect(7, 18, 10, 3, Palette::Gold);
    c.Line(8, 4, 10, 10, Palette::Gold.Shine());
    return Done(c);
}

PixelCanvas Mirror() {
    PixelCanvas c = Icon();
    c.ThickLine(12.0f, 14.0f, 12.0f, 22.0f, 3.0f, Palette::ClothPurple.Base());
    c.FillEllipse(12.0f, 9.0f, 7.5f, 8.0f, Palette::Gold.Base());
    c.ShadeEllipse(12.0f, 9.0f, 5.5f, 6.0f, Palette::Glass, 1);
    c.Set(10, 6, Palette::Glass.Shine());
    c.Set(10, 7, Palette::Glass.Shine());
    return Done(c);
}

} // namespace

void AddItemArt(SpriteSheet& sheet) {
    const Point centre{IconSize / 2.0f, IconSize / 2.0f};
    sheet.Add("Item.Wood", Wood(), centre);
    sheet.Add("Item.Stone", Stone(), centre);
    sheet.Add("Item.Axe", Tool(HeldTool::Axe), centre);
    sheet.Add("Item.Pickaxe", Tool(HeldTool::Pickaxe), centre);
    sheet.Add("Item.Shovel", Tool(HeldTool::Shovel), centre);
    sheet.Add("Item.WateringCan", Tool(HeldTool::WateringCan), centre);
    sheet.Add("Item.Berries", Berries(), centre);
    sheet.Add("Item.MagnifyingGlass", MagnifyingGlass(), centre);
    sheet.Add("Item.TowerTicket", TowerTicket(), centre);
    sheet.Add("Item.GoldenGlass", GoldenGlass(), centre);
    sheet.Add("Item.Mirror", Mirror(), centre);
}

} // namespace content::art
