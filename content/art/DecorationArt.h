#pragma once

namespace content::art {

class SpriteSheet;

// Zad's house furniture that he places himself: the pieces as they stand in the room, their bag
// icons, the crate that opens the furniture strip, and the placement grid's squares and cursor.
void AddDecorationArt(SpriteSheet& sheet);

inline constexpr const char* DecorTableArt = "Decor.Table";
inline constexpr const char* DecorVaseArt = "Decor.Vase";
inline constexpr const char* DecorPaintingArt = "Decor.Painting";
inline constexpr const char* DecorStoolArt = "Decor.Stool";
inline constexpr const char* DecorCrateArt = "Decor.Crate";
inline constexpr const char* DecorCellArt = "Fx.DecorCell";
inline constexpr const char* DecorCellSelectedArt = "Fx.DecorCellSelected";
inline constexpr const char* DecorCursorArt = "Decor.Cursor";
inline constexpr const char* DecorHandDragArt = "Decor.HandDrag";
inline constexpr const char* DecorHandDropArt = "Decor.HandDrop";

} // namespace content::art
