/*
 * Paints a framed picture of the hero beside a villager, back to front on one canvas, and adds it
 * to the sheet under the DogSelfie key.
 */
#include "content/art/SelfieArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"

namespace content::art {

namespace {

constexpr int Width = 96;
constexpr int Height = 72;
constexpr int Border = 4;
constexpr int Horizon = 40;

PixelCanvas Snapshot(const CharacterLook& friendLook) {
    PixelCanvas picture(Width, Height);
    picture.FillRect(0, 0, Width, Height, Ink::Hex(0x1e140e));
    picture.ShadeRect(1, 1, Width - 2, Height - 2, Palette::Wood);
    const int inner = Width - 2 * Border;
    picture.FillRect(Border, Border, inner, Horizon - Border, Ink::Hex(0x9ad4f0));
    picture.FillRect(Border, Border + 6, inner, 6, Ink::Hex(0xb4e2f4));
    picture.FillEllipse(Width - 18.0f, 14.0f, 5.0f, 5.0f, Ink::Hex(0xfff0a0));
    // Sky fills rows 4 to 39 and grass 40 to 67 (72 - 4 - 40 = 28 rows), so the wooden border
    // stays uncovered.
    picture.ShadeRect(Border, Horizon, inner, Height - Border - Horizon, Palette::Grass);
    picture.FillEllipse(20.0f, static_cast<float>(Horizon), 16.0f, 5.0f, Ink::Hex(0x4a8a3a));
    picture.FillEllipse(76.0f, static_cast<float>(Horizon), 14.0f, 4.0f, Ink::Hex(0x4a8a3a));
    Pose smile;
    smile.happy = true;
    // Row 64, four pixels above the frame's inner edge; shadows and both figures share it.
    const int feet = Height - Border - 4;
    picture.GroundShadow(30.0f, static_cast<float>(feet), 9.0f, 2.5f);
    picture.GroundShadow(64.0f, static_cast<float>(feet), 9.0f, 2.5f);
    // Subtracting CentreX and FeetRow puts the figure's own standing point at (30, 64), over its
    // shadow.
    picture.Blit(DrawCharacter(HeroLook(), Facing::Down, smile), 30 - CentreX, feet - FeetRow);
    picture.Blit(DrawCharacter(friendLook, Facing::Down, smile), 64 - CentreX, feet - FeetRow);
    return picture;
}

} // namespace

void AddSelfieArt(SpriteSheet& sheet) {
    // Without a look named "Dog", no sprite is added.
    for (const CharacterLook& look : VillagerLooks())
        if (look.name == "Dog") sheet.Add(DogSelfie, Snapshot(look), {Width / 2.0f, Height / 2.0f});
}

} // namespace content::art
