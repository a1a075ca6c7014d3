#include "content/art/PhotoWardrobeArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CompanionArt.h"
#include "content/art/OutfitLayersArt.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/SpriteSheet.h"
#include <string>

namespace content::art {

namespace {

// Four white corner brackets round a clear middle, with a small cross at the centre.
PixelCanvas Viewfinder() {
    constexpr int S = 64, L = 14, T = 3, M = 1; // M: room for the outline
    PixelCanvas c(S, S);
    const Ink white = Ink::Hex(0xf8f4ec);
    for (const int x : {M, S - M - L})
        for (const int y : {M, S - M - T})
            c.FillRect(x, y, L, T, white);
    for (const int x : {M, S - M - T})
        for (const int y : {M, S - M - L})
            c.FillRect(x, y, T, L, white);
    c.FillRect(S / 2 - 4, S / 2 - 1, 8, 2, white);
    c.FillRect(S / 2 - 1, S / 2 - 4, 2, 8, white);
    c.Outline();
    return c;
}

// A stone owl on a square plinth.
PixelCanvas Statue() {
    constexpr int W = 30, H = 46;
    PixelCanvas c(W, H);
    c.ShadeRect(3, 32, 24, 13, Palette::Stone);
    c.FillRect(3, 32, 24, 2, Palette::Stone.Light());
    c.ShadeEllipse(15.0f, 20.0f, 9.0f, 11.0f, Palette::MossStone, 1);
    c.ShadeEllipse(15.0f, 10.0f, 7.5f, 6.5f, Palette::MossStone, 1);
    c.FillEllipse(12.0f, 10.0f, 2.0f, 2.0f, Palette::Stone.Light());
    c.FillEllipse(18.0f, 10.0f, 2.0f, 2.0f, Palette::Stone.Light());
    c.Set(12, 10, Palette::Stone.Deep());
    c.Set(18, 10, Palette::Stone.Deep());
    c.FillPolygon({{14, 13}, {16, 13}, {15, 15}}, Palette::Gold.Dark());
    c.FillPolygon({{8, 4}, {10, 6}, {8, 7}}, Palette::MossStone.Dark());
    c.FillPolygon({{22, 4}, {20, 6}, {22, 7}}, Palette::MossStone.Dark());
    c.Outline();
    return c;
}

// A tall mirror in a carved wooden frame on two feet.
PixelCanvas Mirror() {
    constexpr int W = 34, H = 56;
    PixelCanvas c(W, H);
    c.ShadeEllipse(17.0f, 24.0f, 15.0f, 23.0f, Palette::Wood, 1);
    c.FillEllipse(17.0f, 24.0f, 11.5f, 19.5f, Palette::Water.Light());
    c.FillEllipse(17.0f, 27.0f, 10.0f, 15.0f, Palette::Water.Base().Towards(Palette::Water.Light(), 120));
    c.ThickLine(10.0f, 12.0f, 15.0f, 7.0f, 2.0f, Ink::Hex(0xf4fbff));
    c.ThickLine(10.0f, 18.0f, 19.0f, 9.0f, 1.0f, Ink::Hex(0xf4fbff));
    c.ShadeRect(6, 47, 5, 8, Palette::DarkWood);
    c.ShadeRect(23, 47, 5, 8, Palette::DarkWood);
    c.FillEllipse(17.0f, 2.5f, 3.0f, 2.5f, Palette::Gold.Light());
    c.Outline();
    return c;
}

// A locked outfit: a question mark on a dim round.
PixelCanvas Unknown() {
    PixelCanvas c(18, 18);
    c.ShadeEllipse(9.0f, 9.0f, 7.5f, 7.5f, Palette::Stone, 1);
    const Ink mark = Ink::Hex(0xf8f4ec);
    c.FillRect(6, 4, 6, 2, mark);
    c.FillRect(10, 5, 2, 4, mark);
    c.FillRect(8, 8, 3, 2, mark);
    c.FillRect(8, 10, 2, 2, mark);
    c.FillRect(8, 13, 2, 2, mark);
    c.Outline();
    return c;
}

struct OutfitLook {
    const Ramp* shirt;
    const Ramp* boots;
    const Ramp* hat; // none: the outfit's hat slot reads "no hat"
    bool glasses;
};

// Outfit 0 is what Zad's own frames wear.
const OutfitLook ZadLooks[ZadOutfitCount] = {
    {&Palette::ClothRed, &Palette::Shoes, nullptr, false},
    {&Palette::ClothYellow, &Palette::Sand, &Palette::ClothYellow, false},
    {&Palette::ClothBlue, &Palette::ClothRed, &Palette::ClothRed, true},
    {&Palette::ClothGreen, &Palette::Stone, &Palette::ClothBlue, true},
};

// Eyes 0 are the colour of Zad's own.
Ink Pupil(int n) {
    return n == 0 ? HeroLook().eye : Ink::Hex(0x2a5a9c);
}

// Pieces sit on the hero's 40-pixel frame: each is drawn on its own small canvas whose pivot the
// wardrobe places on his body.
PixelCanvas Torso(const Ramp& shirt, bool back) {
    PixelCanvas c(14, 9);
    c.ShadeRect(1, 1, 12, 7, shirt);
    if (!back) c.FillRect(6, 1, 2, 4, shirt.Light());
    c.Outline();
    return c;
}

PixelCanvas Boot(const Ramp& leather) {
    PixelCanvas c(10, 7);
    c.ShadeRect(1, 1, 6, 5, leather);
    c.ShadeRect(1, 3, 8, 3, leather);
    c.Outline();
    return c;
}

// What a slot shows for "none": a small crossed ring.
PixelCanvas NonePicture() {
    PixelCanvas c(16, 16);
    c.FillEllipse(8.0f, 8.0f, 6.5f, 6.5f, Palette::Stone.Light());
    c.FillEllipse(8.0f, 8.0f, 4.0f, 4.0f, Ink::Clear());
    c.ThickLine(4.0f, 12.0f, 12.0f, 4.0f, 2.0f, Palette::ClothRed.Base());
    c.Outline();
    return c;
}

// A hat; the straw one has a brim and a red band, the others a cap or a woollen cap.
PixelCanvas Hat(const OutfitLook& look, int n, bool back) {
    if (!look.hat) return NonePicture();
    PixelCanvas c(20, 12);
    if (n == 1) {
        c.ShadeEllipse(10.0f, 7.0f, 9.0f, 2.5f, *look.hat);
        c.ShadeEllipse(10.0f, 4.5f, 5.0f, 3.5f, *look.hat, 1);
        c.FillRect(5, 5, 10, 2, back ? look.hat->Dark() : Palette::ClothRed.Base());
    } else if (n == 2) {
        c.ShadeEllipse(10.0f, 5.5f, 6.0f, 4.0f, *look.hat, 1);
        if (!back) c.FillRect(10, 7, 8, 2, look.hat->Dark());
    } else {
        c.ShadeEllipse(10.0f, 7.0f, 6.0f, 4.0f, *look.hat, 1);
        c.FillRect(4, 8, 12, 2, look.hat->Light());
        c.FillEllipse(10.0f, 2.5f, 1.5f, 1.5f, Ink::Hex(0xf8f4ec));
    }
    c.Outline();
    return c;
}

PixelCanvas Glasses(bool worn) {
    if (!worn) return NonePicture();
    PixelCanvas c(18, 9);
    for (const float x : {4.5f, 13.5f})
        c.FillEllipse(x, 4.5f, 3.5f, 3.0f, Palette::Water.Light());
    c.FillRect(8, 3, 2, 1, Palette::Metal.Light());
    c.Outline();
    return c;
}

// Two eyes, white with a pupil of the eyes' colour.
PixelCanvas Eyes(int n) {
    PixelCanvas c(14, 8);
    const Ink pupil = Pupil(n);
    for (const int x : {1, 8}) {
        c.FillRect(x, 1, 5, 6, Ink::Hex(0xf8f4ec));
        c.FillRect(x + 2, 3, 2, 3, pupil);
    }
    c.Outline();
    return c;
}

void AddPiece(SpriteSheet& sheet, const std::string& name, PixelCanvas canvas) {
    const Point centre{canvas.Width() / 2.0f, canvas.Height() / 2.0f};
    sheet.Add(name, std::move(canvas), centre);
}

} // namespace

void AddPhotoWardrobeArt(SpriteSheet& sheet) {
    sheet.Add("Photo.Viewfinder", Viewfinder(), {32.0f, 32.0f});
    sheet.Add("Photo.Statue", Statue(), {15.0f, 44.0f});
    sheet.Add("Wardrobe.Mirror", Mirror(), {17.0f, 54.0f});
    sheet.Add("Wardrobe.Unknown", Unknown(), {9.0f, 9.0f});
    for (int n = 0; n < ZadOutfitCount; ++n) {
        const OutfitLook& look = ZadLooks[n];
        const std::string at = "." + std::to_string(n);
        AddPiece(sheet, "ZadClothing/Torso" + at, Torso(*look.shirt, false));
        AddPiece(sheet, "ZadClothing/Torso_Back" + at, Torso(*look.shirt, true));
        AddPiece(sheet, "ZadClothing/Boots" + at, Boot(*look.boots));
        AddPiece(sheet, "ZadClothing/Hats" + at, Hat(look, n, false));
        AddPiece(sheet, "ZadClothing/Hats_Back" + at, Hat(look, n, true));
        AddPiece(sheet, "ZadClothing/Glasses" + at, Glasses(look.glasses));
    }
    for (int n = 0; n < ZadEyeCount; ++n)
        AddPiece(sheet, "ZadClothing/Eyes." + std::to_string(n), Eyes(n));
    const Ramp* companionShirts[CompanionOutfitCount] = {&Palette::ClothGreen, &Palette::ClothRed};
    const Ramp* companionBoots[CompanionOutfitCount] = {&Palette::Shoes, &Palette::Stone};
    for (int n = 0; n < CompanionOutfitCount; ++n) {
        const std::string at = "." + std::to_string(n);
        AddPiece(sheet, "CompanionClothing/Torso" + at, Torso(*companionShirts[n], false));
        AddPiece(sheet, "CompanionClothing/Boots" + at, Boot(*companionBoots[n]));
        AddPiece(sheet, "CompanionClothing/Glasses" + at, Glasses(n != 0));
    }
    // What his frames look like in each other shirt, boots and eyes.
    std::vector<HeroLayer> layers;
    for (int n = 1; n < ZadOutfitCount; ++n) {
        CharacterLook shirt = HeroLook();
        shirt.shirt = *ZadLooks[n].shirt;
        layers.push_back({ZadTorsoLayer, n, shirt});
        CharacterLook boots = HeroLook();
        boots.shoes = *ZadLooks[n].boots;
        layers.push_back({ZadBootsLayer, n, boots});
    }
    for (int n = 1; n < ZadEyeCount; ++n) {
        CharacterLook eyes = HeroLook();
        eyes.eye = Pupil(n);
        layers.push_back({ZadEyesLayer, n, eyes});
    }
    AddHeroLayers(sheet, layers);
    // Each companion wears its own shirt and shoes as outfit 0; the others are laid over.
    for (const CharacterLook& own : CompanionLooks()) {
        std::vector<HeroLayer> dressed;
        for (int n = 1; n < CompanionOutfitCount; ++n) {
            CharacterLook shirt = own;
            shirt.shirt = *companionShirts[n];
            dressed.push_back({ZadTorsoLayer, n, shirt});
            CharacterLook boots = own;
            boots.shoes = *companionBoots[n];
            dressed.push_back({ZadBootsLayer, n, boots});
        }
        AddCompanionLayers(sheet, own, dressed);
    }
}

} // namespace content::art
