#pragma once
#include "engine/core/CoreFwd.h"
#include <memory>
#include <string>

class ItemData;

namespace content {

inline constexpr const char* ItemDatabasePath = "Items/ItemDataSaveController";
inline constexpr int MirrorItemId = 521;
inline constexpr int HouseKeyItemId = 522;
// The mouse maze's pieces of cheese and the whole cheese they make.
inline constexpr int CheesePieceItemId = 487;
inline constexpr int WholeCheeseItemId = 488;
// The game names no id for the watering can; this one is the pack's own, clear of every id with a role.
inline constexpr int WateringCanItemId = 8;
inline constexpr int BenchKitId = 9;
// The prizes of the tower rooms that cage no reward of their own: the pack's own ids, in a gap.
inline constexpr int SilverGearItemId = 435;
inline constexpr int SeaStarItemId = 436;
inline constexpr int GildedQuillItemId = 437;
inline constexpr int GlassPrismItemId = 438;
// The garden's seeds and plants, and the beach's gem: the pack's own ids, in the same gap.
inline constexpr int SunflowerSeedsItemId = 440;
inline constexpr int SunflowerItemId = 441;
inline constexpr int PottedSunflowerItemId = 442;
inline constexpr int TulipSeedsItemId = 443;
inline constexpr int RedTulipItemId = 444;
inline constexpr int WhiteTulipItemId = 445;
inline constexpr int PottedRedTulipItemId = 446;
inline constexpr int PottedWhiteTulipItemId = 447;
inline constexpr int BeachGemItemId = 448;
// Furniture for Zad's house, placed on its decoration grid (the stool is id 20).
inline constexpr int DecorTableItemId = 21;
inline constexpr int DecorVaseItemId = 22;
inline constexpr int DecorPaintingItemId = 23;
// The database runs without a gap up to the highest id the game names.
inline constexpr int HighestItemId = 522;
// What the pack's bag holds at most of one item.
inline constexpr int StackLimit = 99;

// The resource path of one named item, "Items/Item{id}", beside its place in the database.
std::string ItemPath(int id);
// The localisation key of an item's shown name, "Item_Name_{id}".
inline constexpr const char* ItemNamePrefix = "Item_Name_";
std::string ItemNameKey(int id);
// Registers the item database, every id from 1 to HighestItemId with inert placeholders in the gaps,
// and checks its ids; sets the bag's stack limit. Needs the shared data registered first.
void RegisterItems(engine::ResourceStore& store);
// The item of that id in the registered database, or none.
std::shared_ptr<ItemData> FindItem(int id);
// The world object a piece of furniture of that id stands as in the house, "Decoration.Item{id}".
std::string DecorationPieceTemplate(int id);
// The world object an item of that id lies as on the ground, "Pickup.Item{id}".
std::string PickupTemplate(int id);

} // namespace content
