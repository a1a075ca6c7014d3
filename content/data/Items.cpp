/*
 * Turns a fixed table of named items into the item database and answers lookups by id. When the
 * store has no database yet, RegisterItems builds one ItemData per table entry, fills the id gaps
 * with placeholders, wires the recipes in a second pass and stores the result. FindItem reads that
 * database back through engine::Resources and gives null while none is registered. The table has
 * to stay in rising id order, because the build walks it once alongside the counting ids. The
 * string builders at the end keep paths, text keys and template names in one form.
 */
#include "content/data/Items.h"
#include "content/art/ArtLibrary.h"
#include "content/data/FishingTables.h"
#include "content/names/DataPaths.h"
#include "content/names/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include <vector>

namespace content {

namespace {

// Chooses the branch of Build's switch, and with it which flags and option blocks an item gets. A
// new kind needs its own case there, or its items come out with just the name, picture and prices.
enum class Kind {
    Material,
    Food,
    Tool,
    Instrument,
    Key,
    Furniture,
    Treasure,
    Coins,
    Crafted,
    Letter,
    Clothing,
    Seed,
    Flower,
    PottedPlant
};

// One line of a recipe: an item id and how many of that item are needed. Id 0 marks an unused
// slot, which AddRecipes skips.
struct Material {
    int id = 0;
    int quantity = 0;
};

// One named item of the pack. Shop prices: friends pay a fifth less and are paid a quarter more.
struct ItemEntry {
    // Has to be greater than the id of the entry before it and at most HighestItemId;
    // BuildDatabase finds its entries by that order.
    int id = 0;
    const char* name = "";
    // The name under which Build asks the art library for the picture. Two entries may share one,
    // as the tulip bulbs do with the sunflower seeds.
    const char* icon = "";
    // Entries that leave the kind out, such as the fish, count as plain materials.
    Kind kind = Kind::Material;
    int price = 0;      // what a shop asks
    int priceBuyer = 0; // what a shop pays for one
    // Read for Kind::Tool alone. A tool entry that leaves it out becomes an axe, so each tool
    // should name its type.
    Enums::TypeOfTool tool = Enums::TypeOfTool::Axe;
    // Tells apart tools of one type: the three fishing rods have levels 0 (id 62), 1 (id 392) and
    // 2 (id 75), the two pickaxes 0 and 1.
    int toolLevel = 0;
    // Read for Kind::Instrument alone; the default here has no effect on other kinds.
    Enums::TypeOfInstrument instrument = Enums::TypeOfInstrument::Ukelele;
    // Room for two materials at most; a third needs a larger array. The bench kit's {{111, 2},
    // {128, 1}} means two wood and one stone.
    Material recipe[2] = {};
    int craftPrice = 0;
    // Ties a seed to the flower and the potted plant it belongs with. Red and white tulips share
    // the type Tulip, so the type alone does not tell the two colours apart.
    Enums::TypeOfFlower flower = Enums::TypeOfFlower::ArumLily;
    // Furniture: how it sits on the house's decoration grid; 1 by 1 on the floor when left out.
    CustomisationType furniture = {.colQnt = 1, .rowQnt = 1};
};

using Tool = Enums::TypeOfTool;
using Instrument = Enums::TypeOfInstrument;

// Every item the game names, in id order. The ids are the game's own: code and saves know them.
const ItemEntry Table[] = {
    {.id = 2, .name = "Apple", .icon = "Item.Apple", .kind = Kind::Food, .price = 5, .priceBuyer = 2},
    {.id = 4, .name = "Rose", .icon = "Item.Rose", .kind = Kind::Material, .price = 8, .priceBuyer = 3},
    {.id = 5, .name = "Magnifying Glass", .icon = "Item.MagnifyingGlass", .kind = Kind::Key},
    {.id = 6, .name = "Shovel", .icon = "Item.Shovel", .kind = Kind::Tool, .tool = Tool::Shovel},
    {.id = 7, .name = "Straw Hat", .icon = "Item.StrawHat", .kind = Kind::Clothing, .price = 20},
    {.id = WateringCanItemId,
     .name = "Watering Can",
     .icon = "Item.WateringCan",
     .kind = Kind::Tool,
     .tool = Tool::wateringcan},
    {.id = BenchKitId,
     .name = "Bench Kit",
     .icon = "Item.BenchKit",
     .kind = Kind::Crafted,
     .priceBuyer = 12,
     .recipe = {{111, 2}, {128, 1}},
     .craftPrice = 10},
    {.id = 20, .name = "Stool", .icon = "Item.Stool", .kind = Kind::Furniture, .price = 30, .priceBuyer = 10},
    {.id = DecorTableItemId,
     .name = "Table",
     .icon = "Item.Table",
     .kind = Kind::Furniture,
     .price = 60,
     .priceBuyer = 20,
     .furniture = {.couldHaveStack = true, .colQnt = 1, .rowQnt = 2}},
    {.id = DecorVaseItemId,
     .name = "Flower Vase",
     .icon = "Item.Vase",
     .kind = Kind::Furniture,
     .price = 25,
     .priceBuyer = 8,
     .furniture = {.isItStackeble = true, .colQnt = 1, .rowQnt = 1}},
    {.id = DecorPaintingItemId,
     .name = "Painting",
     .icon = "Item.Painting",
     .kind = Kind::Furniture,
     .price = 40,
     .priceBuyer = 12,
     .furniture = {.goesOnWall = true, .colQnt = 1, .rowQnt = 1}},
    {.id = 40, .name = "Berries", .icon = "Item.Berries", .kind = Kind::Food, .price = 4, .priceBuyer = 2},
    {.id = 45,
     .name = "Ukulele",
     .icon = "Item.Ukulele",
     .kind = Kind::Instrument,
     .instrument = Instrument::Ukelele},
    {.id = 46,
     .name = "Bongos",
     .icon = "Item.Bongos",
     .kind = Kind::Instrument,
     .instrument = Instrument::Bongos},
    {.id = 47,
     .name = "Melodica",
     .icon = "Item.Melodica",
     .kind = Kind::Instrument,
     .instrument = Instrument::Melodica},
    {.id = 48,
     .name = "Flute",
     .icon = "Item.Flute",
     .kind = Kind::Instrument,
     .instrument = Instrument::Flauta},
    {.id = 49,
     .name = "Saxophone",
     .icon = "Item.Saxophone",
     .kind = Kind::Instrument,
     .instrument = Instrument::Saxofon},
    {.id = 54, .name = "Photo Camera", .icon = "Item.Camera", .kind = Kind::Tool, .tool = Tool::Camera},
    {.id = 62,
     .name = "Basic Fishing Rod",
     .icon = "Item.FishingRod.Basic",
     .kind = Kind::Tool,
     .tool = Tool::Fishingcane},
    {.id = 68, .name = "Coins", .icon = "Item.Coins", .kind = Kind::Coins},
    {.id = 75,
     .name = "Pro Fishing Rod",
     .icon = "Item.FishingRod.Pro",
     .kind = Kind::Tool,
     .tool = Tool::Fishingcane,
     .toolLevel = 2},
    // The fish of the lake and the beach, and the toy frog that bites once.
    {.id = MinnowItemId, .name = "Minnow", .icon = "Item.Fish.Minnow", .price = 6, .priceBuyer = 2},
    {.id = CarpItemId, .name = "Carp", .icon = "Item.Fish.Carp", .price = 12, .priceBuyer = 5},
    {.id = TroutItemId, .name = "Trout", .icon = "Item.Fish.Trout", .price = 10, .priceBuyer = 4},
    {.id = SeaBreamItemId, .name = "Sea Bream", .icon = "Item.Fish.Bream", .price = 12, .priceBuyer = 5},
    {.id = ToyFrogItemId, .name = "Toy Frog", .icon = "Item.ToyFrog", .kind = Kind::Treasure},
    {.id = 110, .name = "Axe", .icon = "Item.Axe", .kind = Kind::Tool, .tool = Tool::Axe},
    {.id = 111, .name = "Wood", .icon = "Item.Wood", .kind = Kind::Material, .price = 5, .priceBuyer = 2},
    {.id = 126, .name = "Tower Ticket", .icon = "Item.TowerTicket", .kind = Kind::Key, .price = 25},
    {.id = 127, .name = "Pickaxe", .icon = "Item.Pickaxe", .kind = Kind::Tool, .tool = Tool::Pickaxe},
    {.id = 128, .name = "Stone", .icon = "Item.Stone", .kind = Kind::Material, .price = 5, .priceBuyer = 2},
    {.id = 251, .name = "Sealed Letter", .icon = "Item.Letter", .kind = Kind::Letter},
    // Hanzo's lost books, dug up in the zones and set back on his pedestals.
    {.id = 300, .name = "Lost Book 1", .icon = "Item.LostBook.0", .kind = Kind::Letter},
    {.id = 301, .name = "Lost Book 2", .icon = "Item.LostBook.1", .kind = Kind::Letter},
    {.id = 302, .name = "Lost Book 3", .icon = "Item.LostBook.2", .kind = Kind::Letter},
    {.id = 303, .name = "Lost Book 4", .icon = "Item.LostBook.3", .kind = Kind::Letter},
    {.id = 304, .name = "Lost Book 5", .icon = "Item.LostBook.4", .kind = Kind::Letter},
    {.id = 305, .name = "Lost Book 6", .icon = "Item.LostBook.5", .kind = Kind::Letter},
    {.id = 306, .name = "Lost Book 7", .icon = "Item.LostBook.6", .kind = Kind::Letter},
    {.id = 361, .name = "Golden Magnifying Glass", .icon = "Item.GoldenGlass", .kind = Kind::Key},
    {.id = 362,
     .name = "Forest Bridge",
     .icon = "Item.ForestBridge",
     .kind = Kind::Crafted,
     .recipe = {{111, 10}, {128, 5}},
     .craftPrice = 20},
    {.id = 392,
     .name = "Fishing Rod",
     .icon = "Item.FishingRod",
     .kind = Kind::Tool,
     .tool = Tool::Fishingcane,
     .toolLevel = 1},
    {.id = 433, .name = "Ancient Coin", .icon = "Item.AncientCoin", .kind = Kind::Treasure, .priceBuyer = 40},
    {.id = 434, .name = "Jewelled Crown", .icon = "Item.Crown", .kind = Kind::Treasure, .priceBuyer = 80},
    // The prizes of the tower rooms that cage no reward of their own.
    {.id = SilverGearItemId, .name = "Silver Gear", .icon = "Item.SilverGear", .kind = Kind::Treasure},
    {.id = SeaStarItemId, .name = "Sea Star", .icon = "Item.SeaStar", .kind = Kind::Treasure},
    {.id = GildedQuillItemId, .name = "Gilded Quill", .icon = "Item.GildedQuill", .kind = Kind::Treasure},
    {.id = GlassPrismItemId, .name = "Glass Prism", .icon = "Item.GlassPrism", .kind = Kind::Treasure},
    // The garden's seeds, and what its plants give when cut or dug up whole.
    {.id = SunflowerSeedsItemId,
     .name = "Sunflower Seeds",
     .icon = "Item.SunflowerSeeds",
     .kind = Kind::Seed,
     .price = 6,
     .flower = Enums::TypeOfFlower::Sunflower},
    {.id = SunflowerItemId,
     .name = "Sunflower",
     .icon = "Item.Sunflower",
     .kind = Kind::Flower,
     .priceBuyer = 6,
     .flower = Enums::TypeOfFlower::Sunflower},
    {.id = PottedSunflowerItemId,
     .name = "Potted Sunflower",
     .icon = "Item.PottedSunflower",
     .kind = Kind::PottedPlant,
     .priceBuyer = 10,
     .flower = Enums::TypeOfFlower::Sunflower},
    {.id = TulipSeedsItemId,
     .name = "Tulip Bulbs",
     .icon = "Item.SunflowerSeeds",
     .kind = Kind::Seed,
     .price = 8,
     .flower = Enums::TypeOfFlower::Tulip},
    {.id = RedTulipItemId,
     .name = "Red Tulip",
     .icon = "Item.TulipRed",
     .kind = Kind::Flower,
     .priceBuyer = 8,
     .flower = Enums::TypeOfFlower::Tulip},
    {.id = WhiteTulipItemId,
     .name = "White Tulip",
     .icon = "Item.TulipWhite",
     .kind = Kind::Flower,
     .priceBuyer = 8,
     .flower = Enums::TypeOfFlower::Tulip},
    {.id = PottedRedTulipItemId,
     .name = "Potted Red Tulip",
     .icon = "Item.PottedTulipRed",
     .kind = Kind::PottedPlant,
     .priceBuyer = 12,
     .flower = Enums::TypeOfFlower::Tulip},
    {.id = PottedWhiteTulipItemId,
     .name = "Potted White Tulip",
     .icon = "Item.PottedTulipWhite",
     .kind = Kind::PottedPlant,
     .priceBuyer = 12,
     .flower = Enums::TypeOfFlower::Tulip},
    {.id = BeachGemItemId,
     .name = "Sea Emerald",
     .icon = "Item.SeaStar",
     .kind = Kind::Treasure,
     .priceBuyer = 25},
    {.id = 471,
     .name = "Strong Pickaxe",
     .icon = "Item.StrongPickaxe",
     .kind = Kind::Tool,
     .tool = Tool::Pickaxe,
     .toolLevel = 1},
    {.id = 487, .name = "Cheese Piece", .icon = "Item.CheesePiece", .kind = Kind::Material},
    {.id = 488, .name = "Whole Cheese", .icon = "Item.Cheese", .kind = Kind::Treasure, .priceBuyer = 30},
    {.id = 489, .name = "Piano Key", .icon = "Item.PianoKey", .kind = Kind::Material},
    {.id = MirrorItemId, .name = "Coronya Mirror", .icon = "Item.Mirror", .kind = Kind::Key},
    {.id = HouseKeyItemId, .name = "House Key", .icon = "Item.HouseKey", .kind = Kind::Key},
};

// Makes the finished ItemData for one entry, apart from its recipe and craft price, which
// AddRecipes adds later. The common fields come first, then the switch sets what the kind needs;
// fields it does not touch keep ItemData's defaults.
std::shared_ptr<ItemData> Build(const ItemEntry& entry) {
    auto item = std::make_shared<ItemData>();
    item->id = entry.id;
    item->name = entry.name;
    item->sprite = art::Art(entry.icon);
    item->price = entry.price;
    // Whole-number division rounds the discount down: a price of 12 gives 12 - 2 = 10, while the
    // berries at 4 give 4 - 0 = 4, so below 5 a friend pays the full price.
    item->Frindprice = entry.price - entry.price / 5;
    item->priceBuyer = entry.priceBuyer;
    // The bonus rounds down as well: 40 becomes 50 and 5 becomes 6, but anything below 4 stays as
    // it is.
    item->friendPriceBuyer = entry.priceBuyer + entry.priceBuyer / 4;
    // The switch has no default case, so a compiler that warns about unhandled enumerators can
    // point out a kind that was forgotten.
    switch (entry.kind) {
    case Kind::Material:
    // Materials, coins and crafted goods share this empty branch: the common fields are enough for
    // them.
    case Kind::Coins:
    case Kind::Crafted:
        break;
    case Kind::Food:
        // Food may be left on the ground, as a pickup of its own.
        item->leaveable = true;
        // Stores just a name. The template has to be registered under the same string, which is
        // why both sides should get it from PickupTemplate.
        item->instanceTemplate = PickupTemplate(entry.id);
        break;
    case Kind::Tool:
        // Tools, instruments, key items, treasures and letters are marked permanent; the other
        // kinds keep the default.
        item->permanent = true;
        // Assigns the whole block at once, so members not listed here fall back to their defaults.
        // Each tool starts at full health, 100 of 100.
        item->tool = {.isItTool = true,
                      .toolType = entry.tool,
                      .maxHealth = 100,
                      .currentHealth = 100,
                      .level = entry.toolLevel};
        break;
    case Kind::Instrument:
        item->permanent = true;
        item->instrument = {.isItInstrument = true, .intrumentType = entry.instrument};
        break;
    case Kind::Key:
        item->permanent = true;
        item->isKeyItem = true;
        // True for one id, the mirror's; the house key and the tower ticket take the same branch
        // and get false.
        item->isCoronyaMirror = entry.id == MirrorItemId;
        // A glass is used from the bag: it puts its lens over the world.
        if (entry.id == ItemData::normalGlassId) item->instanceTemplate = MagnifyingLensTemplate;
        // The glass ids come from ItemData and have to agree with the table's entries. Key items
        // that match neither id get no template.
        if (entry.id == ItemData::goldenGlassId) item->instanceTemplate = GoldenLensTemplate;
        break;
    case Kind::Furniture:
        item->droppable = true;
        // Copies the grid size and placement flags from the entry. The stool names none and so
        // takes 1 by 1, while the table takes one column and two rows and may carry a stackable
        // piece such as the vase.
        item->customization = entry.furniture;
        item->instanceTemplate = DecorationPieceTemplate(entry.id);
        break;
    case Kind::Treasure:
    // Letters, Hanzo's lost books among them, are treated just like treasures.
    case Kind::Letter:
        item->permanent = true;
        break;
    case Kind::Seed:
        // The three garden kinds fill the same block and differ in one flag: seed here, cut flower
        // and whole plant in the next two cases.
        item->farmOptions = {.isItFarmElement = true, .isItSeed = true, .type = entry.flower};
        break;
    case Kind::Flower:
        item->farmOptions = {.isItFarmElement = true, .isItFlower = true, .type = entry.flower};
        break;
    case Kind::PottedPlant:
        item->farmOptions = {.isItFarmElement = true, .isItWholePlant = true, .type = entry.flower};
        break;
    case Kind::Clothing:
        // The pack's one outfit of Zad.
        item->isClothing = true;
        // Fixed here instead of read from the entry, so a second piece of clothing would unlock
        // the same index.
        item->indexToUnlock = 1;
        break;
    }
    return item;
}

// Recipes name their materials by id, so they are wired once every item exists.
void AddRecipes(ItemDataSaveController& database) {
    // The bench kit shows why this is a second pass: it has id 9 but needs items 111 and 128,
    // which are built long after it.
    for (const ItemEntry& entry : Table) {
        std::shared_ptr<ItemData> item = database.FindById(entry.id);
        if (!item) continue;
        for (const Material& material : entry.recipe) {
            // Most entries have no recipe, and both of their slots are skipped here.
            if (material.id == 0) continue;
            item->craftOptions.materials.push_back({database.FindById(material.id), material.quantity});
        }
        // Set for every entry found, so items that cannot be crafted get 0.
        item->craftOptions.price = entry.craftPrice;
    }
}

// Builds the list so that item id sits at index id - 1, with HighestItemId entries in all,
// whatever the table holds. The work is a merge of two rising sequences: the counting ids and the
// table.
std::shared_ptr<ItemDataSaveController> BuildDatabase() {
    auto database = std::make_shared<ItemDataSaveController>();
    database->name = "ItemDataSaveController";
    database->Items.reserve(HighestItemId);
    const ItemEntry* next = std::begin(Table);
    // With a table starting 2, 4, 5, id 1 gets a placeholder, id 2 takes the apple and moves next
    // on, id 3 gets a placeholder and id 4 takes the rose.
    for (int id = 1; id <= HighestItemId; ++id) {
        if (next != std::end(Table) && next->id == id)
            database->Items.push_back(Build(*next++));
        else
            database->Items.push_back(ItemDataSaveController::MakePlaceholder(id));
    }
    // Next stops at the first entry whose id was already passed or is never reached. A duplicate
    // does this too: after the first of two equal ids the count moves on, and from the second
    // onwards no entry matches. The error is logged and the build carries on with placeholders in
    // their place.
    if (next != std::end(Table))
        engine::Log::Error("The item table is out of id order or past id " + std::to_string(HighestItemId) +
                           " at item " + std::to_string(next->id) + "; the items from there on are missing.");
    AddRecipes(*database);
    return database;
}

} // namespace

std::string ItemPath(int id) {
    return "Items/Item" + std::to_string(id);
}

// Id 2 gives "Item_Name_2". The table's name is no part of the key, so renaming an entry there
// leaves its translations attached.
std::string ItemNameKey(int id) {
    return ItemNamePrefix + std::to_string(id);
}

// Returns null both when no database is registered and when the lookup finds nothing, so callers
// have to check. Ids in the gaps lead to placeholders instead of named items.
std::shared_ptr<ItemData> FindItem(int id) {
    const std::shared_ptr<ItemDataSaveController> database =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    return database ? database->FindById(id) : nullptr;
}

void RegisterItems(engine::ResourceStore& store) {
    // A database already in the store is kept as it is, which makes a repeated call harmless to
    // items that others already hold.
    std::shared_ptr<ItemDataSaveController> database = store.Load<ItemDataSaveController>(ItemDatabasePath);
    if (!database) {
        database = BuildDatabase();
        database->CheckIds();
        // The named items go in after the database, under paths of their own. Both routes lead to
        // the same ItemData object, so a change through one shows through the other.
        store.Add(ItemDatabasePath, database);
        for (const ItemEntry& entry : Table)
            if (std::shared_ptr<ItemData> item = database->FindById(entry.id))
                store.Add(ItemPath(entry.id), item);
    }
    // Runs on every call, even when the database was there before. Without a bag in the store the
    // limit is silently left alone, hence the need for the shared data to come first.
    if (std::shared_ptr<ItemsInventory> bag = store.Load<ItemsInventory>(HeroInventoryPath))
        bag->MaxQntPerObject = StackLimit;
}

// Build writes this string into a furniture item's template field, so the house piece has to be
// registered under the identical name.
std::string DecorationPieceTemplate(int id) {
    return "Decoration.Item" + std::to_string(id);
}

std::string PickupTemplate(int id) {
    return "Pickup.Item" + std::to_string(id);
}

} // namespace content
