/*
 * Builds the plant table in two steps: every row gets its name, then the sunflower and tulip rows
 * get their colours, pictures and items. The other kinds keep a name without stages set here.
 * Items are looked up during the build, so the item database has to be filled before the call.
 */
#include "content/data/FlowerPhases.h"
#include "activities/garden/FlowerTypePhases.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GardenArt.h"
#include "content/data/Items.h"
#include <string>

namespace content {

namespace {

// Names are placed by position while stages are placed by Enums::TypeOfFlower, so this order must
// match the enum. An extra name will not compile, but a missing one leaves a null pointer at the
// end.
constexpr const char* TypeNames[FlowerTypePhases::TypeCount] = {
    "ArumLily",  "Sunflower", "Orchid",     "Roses",      "Helecho",    "Bamboo",    "Succulent",
    "Tulip",     "BerryBush", "Strawberry", "AppleGala",  "Banana",     "Pera",      "Carrot",
    "Mandarina", "Higo",      "Granada",    "Delphinium", "WindFlower", "Anthurium", "Lavander",
    "Gerbera",   "Iris",      "Gladiol",    "Lillie",     "Onion",      "Lettuce",   "Spinach",
    "EggPlant",  "Broccoli",  "BellPepper", "Peas",       "Tomatoe",    "Cherry",    "Avocado"};

FlowerStages Stages(const char* color, const char* pictures, int alone, int pot, int hours) {
    FlowerStages stages;
    stages.color = color;
    // Four growth pictures, named by the prefix and a digit from 0 to 3, pushed in that order so
    // the index in phases is the level.
    for (int level = 0; level < 4; ++level)
        stages.phases.push_back(art::Art(pictures + std::to_string(level)));
    stages.plantAlone = FindItem(alone);
    stages.plantInPot = FindItem(pot);
    stages.hoursInGameToFullyGrow = hours;
    return stages;
}

} // namespace

std::shared_ptr<FlowerTypePhases> MakeFlowerPhases() {
    auto asset = std::make_shared<FlowerTypePhases>();
    for (int i = 0; i < FlowerTypePhases::TypeCount; ++i)
        asset->typesOfFlowers[static_cast<std::size_t>(i)].name = TypeNames[i];
    asset->typesOfFlowers[static_cast<std::size_t>(Enums::TypeOfFlower::Sunflower)].flowerStages = {
        Stages("yellow", art::SunflowerPhaseArt, SunflowerItemId, PottedSunflowerItemId, 5)};
    asset->typesOfFlowers[static_cast<std::size_t>(Enums::TypeOfFlower::Tulip)].flowerStages = {
        Stages("red", art::TulipRedPhaseArt, RedTulipItemId, PottedRedTulipItemId, 48),
        Stages("white", art::TulipWhitePhaseArt, WhiteTulipItemId, PottedWhiteTulipItemId, 48)};
    return asset;
}

} // namespace content
