#pragma once
#include "content/art/CharacterArt.h"
#include <string>

namespace content::art {

class SpriteSheet;

// Hanzo the turtle, keeper of the lost books, and his ghost.
inline constexpr const char* HanzoLook = "Hanzo";
inline constexpr const char* HanzoGhostLook = "HanzoGhost";
// Pistachio, the young turtle who misses Hanzo.
inline constexpr const char* PistachioLook = "Pistachio";
inline constexpr int LostBookCount = 7;
inline constexpr const char* BookPedestalArt = "Books.Pedestal";
inline constexpr const char* BookShelfArt = "Books.Shelf";
inline constexpr const char* BookShelfFullArt = "Books.Shelf.Full"; // once every book is back
inline constexpr const char* BookSideStoryArt = "Books.SideStory";
inline constexpr const char* HanzoSelfie = "Selfie.Hanzo";
inline constexpr const char* BookDigMarkArt = "Books.DigMark"; // where a lost book lies buried
// Per book, from 0: its bag icon, the book lying on its pedestal, its story picture and text page.
std::string LostBookIcon(int book);
std::string LostBookOnPedestal(int book);
std::string LostBookStory(int book);
std::string LostBookText(int book);
// The pictures of Hanzo's bubble while he speaks of his books, from 1.
std::string BookBubble(int picture);
inline constexpr int BookBubbleCount = 5;

const CharacterLook& HanzoCharacter();
const CharacterLook& HanzoGhostCharacter();
const CharacterLook& PistachioCharacter();

// Hanzo's and his ghost's frames on the character sheet, their portraits on the interface's, and the
// books' props, pages and pictures on the world's.
void AddBooksArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet);

} // namespace content::art
