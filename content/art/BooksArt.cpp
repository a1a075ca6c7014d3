/*
 * Draws the pictures of the lost-books story in code and files them by name on three sprite
 * sheets. AddBooksArt is the way in: it runs the drawing functions once per picture and hands each
 * canvas to a sheet, while the small name functions build the keys under which the numbered
 * pictures are stored. Larger scenes are put together from the smaller ones, so a change to Book,
 * Shelf or a character's look also shows in the story pictures, the closing scene and the selfie.
 * Cover ties a book's number to one colour wherever that book appears.
 */
#include "content/art/BooksArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/PixelCanvas.h"
#include "content/art/kit/SpriteSheet.h"
#include <cmath>
#include <string>

namespace content::art {

namespace {

// One cover colour per book, so the player tells them apart in the bag.
const Ramp& Cover(int book) {
    // Holds one colour for each book number, so raising LostBookCount means adding a ramp here
    // too.
    static const Ramp covers[LostBookCount] = {
        Palette::ClothRed,    Palette::ClothBlue, Palette::ClothGreen, Palette::ClothPurple,
        Palette::ClothYellow, Palette::Teal,      Palette::Autumn};
    // The double remainder keeps the index in 0 to 6 even for negative numbers, where a single %
    // in C++ stays negative: 8 gives 1, and -1 gives -1 + 7 = 6. Shelf relies on the wrap, as it
    // asks for numbers up to 8.
    return covers[((book % LostBookCount) + LostBookCount) % LostBookCount];
}

// Pictures and pages sit in a thin dark frame, as every sprite of the game has its outline.
void DarkFrame(PixelCanvas& c, int w, int h) {
    // Callers draw this last, since it overwrites the outermost pixel on each side of the canvas.
    const Ink frame = Ink::Hex(0x1e140e);
    c.FillRect(0, 0, w, 1, frame);
    c.FillRect(0, h - 1, w, 1, frame);
    c.FillRect(0, 0, 1, h, frame);
    c.FillRect(w - 1, 0, 1, h, frame);
}

// A turtle's shell shows in its hair and shirt.
CharacterLook Turtle(const char* name, Ramp skin, Ramp light, Ramp shell, Ramp pants) {
    // The shell ramp is passed twice on purpose, once for each of the two places it colours.
    return MakeLook(name, Species::Turtle, skin, light, shell, shell, pants);
}

// Both ramps run from the darkest to the lightest of five steps.
constexpr Ramp TurtleSkin = Ramp::Of(0x1e3a22, 0x2e5a30, 0x4a8444, 0x6eaa5a, 0x9ccc7c);
constexpr Ramp GhostSkin = Ramp::Of(0x4a5a7a, 0x7088aa, 0x9cb4d4, 0xc4d8ee, 0xeef6ff);

// A closed book seen from above and a little in front: cover, pages at the side, a gold title bar.
PixelCanvas Book(int book, int width, int height) {
    PixelCanvas c(width, height);
    const Ramp& cover = Cover(book);
    PixelCanvas b(width, height);
    // The pages go down first and the cover over them, one pixel narrower and one row higher, so
    // paper stays visible only in the last column and the bottom row. The outermost pixels stay
    // empty for the outline.
    b.FillRect(1, 2, width - 2, height - 3, Palette::Paper.Light());
    b.ShadeRect(1, 1, width - 3, height - 3, cover);
    b.FillRect(2, 1, 1, height - 3, cover.Deep());
    // The title bar scales with the book: at 16 by 14 it starts at (5, 4) and is 7 wide, at 12 by
    // 9 it starts at (4, 3) and is 5 wide.
    b.FillRect(width / 3, height / 3, width / 2 - 1, 2, Palette::Gold.Light());
    b.Set(width / 3, height / 3 + 3, Palette::Gold.Base());
    b.Outline();
    c.Blit(b, 0, 0);
    return c;
}

// A stone column with a slanted reading board on top, where a returned book lies open.
PixelCanvas Pedestal() {
    constexpr int w = 22, h = 34;
    PixelCanvas c(w, h);
    c.GroundShadow(11.0f, 31.0f, 9.0f, 2.5f);
    // The column gets a canvas of its own so that Outline follows its shape alone; it is then laid
    // over the ground shadow. Shelf does the same.
    PixelCanvas p(w, h);
    p.ShadeRect(5, 12, 12, 17, Palette::WarmStone);
    p.ShadeRect(3, 28, 16, 4, Palette::Stone);
    p.FillPolygon({{1.0f, 13.0f}, {21.0f, 13.0f}, {18.0f, 7.0f}, {4.0f, 7.0f}}, Palette::Wood.Base());
    p.FillPolygon({{1.0f, 13.0f}, {21.0f, 13.0f}, {21.0f, 14.0f}, {1.0f, 14.0f}}, Palette::Wood.Deep());
    p.Line(5, 8, 17, 8, Palette::Wood.Light());
    for (int y = 15; y < 28; y += 4)
        p.Line(6, y, 15, y, Palette::WarmStone.Dark());
    p.Outline();
    c.Blit(p, 0, 0);
    return c;
}

// A bookcase; full, it holds every lost book in its colour.
PixelCanvas Shelf(bool full) {
    constexpr int w = 40, h = 44;
    PixelCanvas c(w, h);
    c.GroundShadow(20.0f, 41.0f, 18.0f, 2.5f);
    PixelCanvas s(w, h);
    s.ShadeRect(2, 2, 36, 40, Palette::DarkWood);
    for (int row = 0; row < 3; ++row) {
        // Rows start at 5, 17 and 29; each has a niche 9 high with a 2 pixel board right below it.
        const int y = 5 + row * 12;
        s.FillRect(5, y, 30, 9, Palette::DarkWood.Deep());
        s.FillRect(4, y + 9, 32, 2, Palette::Wood.Light());
        // A full row has seven books, one in each cover colour; otherwise the rows hold 2, 3 and 4
        // plain ones.
        const int books = full ? 7 : 2 + row;
        for (int i = 0; i < books; ++i) {
            // Adding the row shifts the colours by one per shelf, so equal covers don't stand in a
            // column.
            const Ramp& cover = full ? Cover(i + row) : (i % 2 ? Palette::ClothCream : Palette::Planks);
            const int bx = 6 + i * 4;
            // Heights run from 6 to 8, which stays below the niche's 9, and subtracting the height
            // from the board's row makes the books stand on it. Seven books at a step of 4 end at
            // x 32, inside the niche.
            const int tall = 6 + static_cast<int>(Hash8(i, row, 3) % 3);
            s.ShadeRect(bx, y + 9 - tall, 3, tall, cover);
        }
    }
    s.Outline();
    c.Blit(s, 0, 0);
    return c;
}

// The story of book `book`: Hanzo's youth told in seven pictures, each a little scene in a frame.
PixelCanvas StoryPicture(int book) {
    constexpr int w = 120, h = 84;
    PixelCanvas c(w, h);
    c.ShadeRect(0, 0, w, h, Palette::Paper);
    // The scene is chosen by the book's number: 3 and 6 are at night, 1 and 5 have water, 0 and 2
    // trees, 4 mountains on snow, and 1 lies on sand.
    const bool night = book == 3 || book == 6;
    c.FillRect(4, 4, w - 8, 44, night ? Palette::Night.Light() : Ink::Hex(0x9ad4f0));
    if (night) {
        // The remainders keep the stars inside the sky, at x 6 to 113 and y 6 to 41. The moon is
        // drawn after them and covers those behind it.
        for (int i = 0; i < 14; ++i)
            c.Set(6 + static_cast<int>(Hash8(i, book, 1) % (w - 12)),
                  6 + static_cast<int>(Hash8(i, book, 2) % 36), Palette::Glow.Shine());
        c.FillEllipse(96.0f, 16.0f, 6.0f, 6.0f, Palette::Snow.Light());
    } else {
        c.FillEllipse(98.0f, 16.0f, 7.0f, 7.0f, Ink::Hex(0xfff0a0));
    }
    const Ramp& land = book == 1 ? Palette::Sand : (book == 4 ? Palette::Snow : Palette::Grass);
    c.ShadeRect(4, 48, w - 8, 32, land);
    // Drawn after sky and land because it overlaps both: rows 44 to 53 lie across the horizon at
    // 48.
    if (book == 1 || book == 5) c.ShadeRect(4, 44, w - 8, 10, Palette::Water);
    for (int i = 0; i < 3; ++i) {
        // Three landmarks stand 38 apart, each pushed right by 0 to 7 pixels so that the pictures
        // don't share the same spacing.
        const float x = 18.0f + static_cast<float>(i) * 38.0f + static_cast<float>(Hash8(i, book, 4) % 8);
        if (book == 2 || book == 0) {
            c.ShadeEllipse(x, 40.0f, 9.0f, 10.0f, Palette::Leaves);
            c.FillRect(static_cast<int>(x) - 1, 48, 3, 8, Palette::Bark.Base());
        } else if (book == 4) {
            c.FillPolygon({{x - 12.0f, 48.0f}, {x + 12.0f, 48.0f}, {x, 22.0f}}, Palette::Stone.Base());
            c.FillPolygon({{x - 4.0f, 30.0f}, {x + 4.0f, 30.0f}, {x, 22.0f}}, Palette::Snow.Light());
        }
    }
    const CharacterLook& hanzo = HanzoCharacter();
    Pose pose;
    pose.happy = book != 6;
    const int feet = 74;
    c.GroundShadow(60.0f, static_cast<float>(feet), 9.0f, 2.5f);
    // Subtracting CentreX and FeetRow turns the frame's corner into a standing point, so the feet
    // land on the shadow at (60, 74). Odd books show him from the side, even ones from the front.
    c.Blit(DrawCharacter(hanzo, book % 2 ? Facing::Side : Facing::Down, pose), 60 - CentreX, feet - FeetRow);
    if (book >= 3) c.Blit(Book(book, 12, 10), 74, 60);
    // The edges are darkened before the frame goes on, so the frame keeps its own ink and only the
    // row inside it shows the shade.
    c.Darken(0, 0, w, 2, 60);
    c.Darken(0, h - 2, w, 2, 60);
    DarkFrame(c, w, h);
    return c;
}

// The paper of the story's page, ruled across the top in the book's colour; the words are laid over
// it as text.
PixelCanvas StoryText(int book) {
    constexpr int w = 120, h = 84;
    PixelCanvas c(w, h);
    c.ShadeRect(0, 0, w, h, Palette::Paper);
    for (int x = 8; x < w - 8; ++x)
        c.Set(x, 8, Cover(book).Base());
    DarkFrame(c, w, h);
    return c;
}

// The closing illustration: Hanzo reading to the village's children under the big tree at dusk.
PixelCanvas SideStory() {
    constexpr int w = 200, h = 120;
    PixelCanvas c(w, h);
    // The sky is painted from the back: the first fill reaches row 69, and the next two cover its
    // top, leaving bands from 0, 24 and 42. The grass from row 66 then hides the sun's lower part,
    // so it must come after it.
    c.FillRect(0, 0, w, 70, Ink::Hex(0xe8a070));
    c.FillRect(0, 0, w, 24, Ink::Hex(0x8a6aa0));
    c.FillRect(0, 24, w, 18, Ink::Hex(0xc8809a));
    c.FillEllipse(150.0f, 62.0f, 18.0f, 14.0f, Ink::Hex(0xfff0a0));
    c.ShadeRect(0, 66, w, 54, Palette::Grass);
    c.ShadeEllipse(60.0f, 34.0f, 44.0f, 28.0f, Palette::Leaves);
    c.FillRect(54, 50, 12, 30, Palette::Bark.Base());
    Pose glad;
    glad.happy = true;
    c.GroundShadow(62.0f, 104.0f, 10.0f, 3.0f);
    c.Blit(DrawCharacter(HanzoCharacter(), Facing::Down, glad), 62 - CentreX, 104 - FeetRow);
    c.Blit(Book(2, 14, 11), 70, 84);
    int x = 96;
    for (const CharacterLook& look : VillagerLooks()) {
        // Listeners stand at 96, 116, 136, 156 and 176; the next would be at 196, too near the
        // edge of the 200 wide picture, so at most five are drawn however many looks there are.
        if (x > 184) break;
        c.GroundShadow(static_cast<float>(x), 110.0f, 8.0f, 2.5f);
        c.Blit(DrawCharacter(look, Facing::Side, glad).Mirrored(), x - CentreX, 110 - FeetRow);
        x += 20;
    }
    DarkFrame(c, w, h);
    return c;
}

// The hero and Hanzo smiling in a wooden frame, in front of the finished bookcase.
PixelCanvas Selfie() {
    constexpr int w = 96, h = 72, border = 4;
    PixelCanvas c(w, h);
    c.FillRect(0, 0, w, h, Ink::Hex(0x1e140e));
    c.ShadeRect(1, 1, w - 2, h - 2, Palette::Wood);
    c.ShadeRect(border, border, w - 2 * border, h - 2 * border, Palette::Plaster);
    c.Blit(Shelf(true), w / 2 - 20, 6);
    c.ShadeRect(border, 52, w - 2 * border, h - border - 52, Palette::Planks);
    Pose smile;
    smile.happy = true;
    // Four pixels above the frame's inner edge, which is row 64, on the floor that begins at 52.
    const int feet = h - border - 4;
    c.GroundShadow(30.0f, static_cast<float>(feet), 9.0f, 2.5f);
    c.GroundShadow(64.0f, static_cast<float>(feet), 9.0f, 2.5f);
    c.Blit(DrawCharacter(HeroLook(), Facing::Down, smile), 30 - CentreX, feet - FeetRow);
    c.Blit(DrawCharacter(HanzoCharacter(), Facing::Down, smile), 64 - CentreX, feet - FeetRow);
    return c;
}

// Bubble pictures: a book, an open book, a heart, a question and the shelf.
PixelCanvas Bubble(int picture) {
    PixelCanvas c(16, 16);
    switch (picture) {
    case 1:
        // Book outlines itself, so this case needs no Outline of its own.
        c.Blit(Book(0, 14, 12), 1, 2);
        break;
    case 2: {
        PixelCanvas p(16, 16);
        p.FillPolygon({{1.0f, 4.0f}, {8.0f, 6.0f}, {8.0f, 14.0f}, {1.0f, 12.0f}}, Palette::Paper.Light());
        p.FillPolygon({{15.0f, 4.0f}, {8.0f, 6.0f}, {8.0f, 14.0f}, {15.0f, 12.0f}}, Palette::Paper.Base());
        p.Line(3, 7, 6, 8, Palette::Paper.Deep());
        p.Line(10, 8, 13, 7, Palette::Paper.Deep());
        p.Outline();
        c.Blit(p, 0, 0);
        break;
    }
    case 3:
        c.FillEllipse(5.5f, 6.5f, 3.5f, 3.5f, Palette::ClothRed.Light());
        c.FillEllipse(10.5f, 6.5f, 3.5f, 3.5f, Palette::ClothRed.Light());
        c.FillPolygon({{2.0f, 8.0f}, {14.0f, 8.0f}, {8.0f, 14.5f}}, Palette::ClothRed.Light());
        c.Outline();
        break;
    case 4:
        c.ThickLine(5.0f, 5.0f, 8.0f, 2.5f, 2.0f, Palette::ClothBlue.Base());
        c.ThickLine(8.0f, 2.5f, 11.0f, 5.0f, 2.0f, Palette::ClothBlue.Base());
        c.ThickLine(11.0f, 5.0f, 8.0f, 9.0f, 2.0f, Palette::ClothBlue.Base());
        c.FillRect(7, 12, 2, 2, Palette::ClothBlue.Base());
        c.Outline();
        break;
    // Picture 5, the shelf, is drawn here, as is any number without a case. Each odd book starts
    // one row lower and is one row shorter, so all four end on the same row.
    default:
        for (int i = 0; i < 4; ++i)
            c.ShadeRect(2 + i * 3, 3 + i % 2, 3, 11 - i % 2, Cover(i));
        c.Outline();
        break;
    }
    return c;
}

// Freshly turned earth with a corner of a book showing.
PixelCanvas DigMark() {
    PixelCanvas c(20, 14);
    c.FillEllipse(10.0f, 8.0f, 8.5f, 4.5f, Palette::Dirt.Dark());
    c.FillEllipse(9.0f, 7.5f, 6.0f, 3.0f, Palette::Dirt.Base());
    for (int i = 0; i < 6; ++i)
        c.Set(3 + static_cast<int>(Hash8(i, 1, 9) % 14), 5 + static_cast<int>(Hash8(i, 2, 9) % 5),
              Palette::Dirt.Light());
    c.FillPolygon({{11.0f, 7.0f}, {16.0f, 5.0f}, {17.0f, 8.0f}, {12.0f, 10.0f}}, Palette::ClothRed.Base());
    c.Line(12, 7, 16, 6, Palette::Paper.Light());
    c.Outline();
    return c;
}

} // namespace

// The number is not wrapped as in Cover: 7 would give a name that AddBooksArt never adds.
std::string LostBookIcon(int book) {
    return "Item.LostBook." + std::to_string(book);
}
std::string LostBookOnPedestal(int book) {
    return "Books.OnPedestal." + std::to_string(book);
}
std::string LostBookStory(int book) {
    return "Books.Story." + std::to_string(book);
}
std::string LostBookText(int book) {
    return "Books.Text." + std::to_string(book);
}
std::string BookBubble(int picture) {
    return "Books.Bubble." + std::to_string(picture);
}

const CharacterLook& HanzoCharacter() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid; the other two looks work alike.
    static const CharacterLook look =
        Turtle(HanzoLook, TurtleSkin, Palette::Sand, Palette::Wood, Palette::ClothCream);
    return look;
}

const CharacterLook& HanzoGhostCharacter() {
    static const CharacterLook look =
        Turtle(HanzoGhostLook, GhostSkin, Palette::Snow, Palette::Glass, Palette::Snow);
    return look;
}

const CharacterLook& PistachioCharacter() {
    static const CharacterLook look =
        Turtle(PistachioLook, TurtleSkin, Palette::Grass, Palette::Leaves, Palette::ClothBlue);
    return look;
}

void AddBooksArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet) {
    // Each look goes to two sheets: its frames with the characters, its portrait with the
    // interface.
    for (const CharacterLook* look : {&HanzoCharacter(), &HanzoGhostCharacter(), &PistachioCharacter()}) {
        AddVillagerFrames(characters, *look);
        AddPortrait(interfaceSheet, *look);
    }
    // The pair after each picture is a point within it: near the foot for the pedestal and
    // shelves, the middle for books, pages and scenes.
    world.Add(BookPedestalArt, Pedestal(), {11.0f, 30.0f});
    world.Add(BookShelfArt, Shelf(false), {20.0f, 41.0f});
    world.Add(BookShelfFullArt, Shelf(true), {20.0f, 41.0f});
    for (int book = 0; book < LostBookCount; ++book) {
        // The same drawing serves the bag and the pedestal at two sizes, and each point is half
        // the size given to Book.
        world.Add(LostBookIcon(book), Book(book, 16, 14), {8.0f, 7.0f});
        world.Add(LostBookOnPedestal(book), Book(book, 12, 9), {6.0f, 4.5f});
        world.Add(LostBookStory(book), StoryPicture(book), {60.0f, 42.0f});
        world.Add(LostBookText(book), StoryText(book), {60.0f, 42.0f});
    }
    // Bubbles count from 1 up to and including BookBubbleCount, unlike the books, which count from
    // 0.
    for (int picture = 1; picture <= BookBubbleCount; ++picture)
        world.Add(BookBubble(picture), Bubble(picture), {8.0f, 8.0f});
    world.Add(BookDigMarkArt, DigMark(), {10.0f, 8.0f});
    world.Add(BookSideStoryArt, SideStory(), {100.0f, 60.0f});
    world.Add(HanzoSelfie, Selfie(), {48.0f, 36.0f});
}

} // namespace content::art
