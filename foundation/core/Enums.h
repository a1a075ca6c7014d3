/*
 * Puts the choices shared between subsystems into one scope, so callers write names such as
 * Enums::TypeOfInstrument. Every list is a scoped enum over std::int32_t: its width is fixed and
 * it does not turn into a number without a cast. No entry has a written number, so its place in
 * the list is its value, counted from 0. A cast from a stored integer is not checked by the
 * language, so a number past the end yields a value that matches no name.
 */
#pragma once
#include <cstdint>

// The enumerations shared by several subsystems. Their integers are stored in save files and content,
// so a value is only ever appended, never inserted or moved.
class Enums final {
public:
    Enums() = default;

    // None is 4, so a zero-initialised Direction means Up, not the absence of a direction.
    enum class Direction : std::int32_t { Up, Down, Left, Right, None };
    enum class OnOffStates : std::int32_t { On, Off };
    enum class AudioType : std::int32_t { Music, Sfx };
    enum class TypeOfTool : std::int32_t { Axe, Pickaxe, wateringcan, Shovel, Camera, Fishingcane };
    enum class TypeOfInstrument : std::int32_t { Ukelele, Bongos, Melodica, Flauta, Saxofon };
    // Kinds are mixed, so a range test cannot pick out one sort: Tulip is 7, BerryBush 8, Carrot
    // 13, and Delphinium at 17 follows Granada at 16.
    enum class TypeOfFlower : std::int32_t {
        ArumLily,
        Sunflower,
        Orchid,
        Roses,
        Helecho,
        Bamboo,
        Succulent,
        Tulip,
        BerryBush,
        Strawberry,
        AppleGala,
        Banana,
        Pera,
        Carrot,
        Mandarina,
        Higo,
        Granada,
        Delphinium,
        WindFlower,
        Anthurium,
        Lavander,
        Gerbera,
        Iris,
        Gladiol,
        Lillie,
        Onion,
        Lettuce,
        Spinach,
        EggPlant,
        Broccoli,
        BellPepper,
        Peas,
        Tomatoe,
        Cherry,
        Avocado
    };
    enum class ColorFlowers : std::int32_t { Blue, Red, Orange, Pink, White, Neutro };
    enum class NPCAnimations : std::int32_t { Idle, Happy, Sad, Scared, Thoughtful, Worried, Determined };
    enum class ColorsPuzzleRotation : std::int32_t { Green, Red, Blue, Conbine, Purple };
    // Numbered differently from ColorsPuzzleRotation: Green is 4 here and 0 there, Blue 0 here and
    // 2 there, so never cast one into the other.
    enum class ColorsPuzzleSirka : std::int32_t { Blue, Red, Yellow, Orange, Green, Purpple };
    enum class TypeOfGear : std::int32_t { Small, Medium, Large };
    enum class TypeOgSong : std::int32_t { Rain, Heat, Windy, Fog, Earthquake };
    enum class TypeOfBloquer : std::int32_t { Song, Breakable, Constructable };
    enum class NpcEmotions : std::int32_t {
        Happy,
        Alert,
        Book,
        Coins,
        Bank,
        Question,
        Read,
        Sad,
        Scare,
        Serious,
        Thinking
    };
    enum class TypeOfTowerCutscene : std::int32_t {
        Owl,
        Elephant,
        Beaver,
        CompanionTejon,
        CraftyCoyote,
        EzraEntering,
        Chapter4,
        Intro,
        HotelTutorial,
        EzraSuspiciousVillage,
        EzraSuspiciousHubParrot,
        EzraSuspiciousMountains,
        ZadDadEnterVillage
    };
    enum class TypeOfPage : std::int32_t { Hearts, Treasure, Fishing, Farming, Music, Selfies };
    // None sits in the middle at 10; a zero-initialised quest type is Gather.
    enum class TypeOfQuest : std::int32_t {
        Gather,
        GatherFlowers,
        HaveInInventory,
        Pay,
        MoneyInTheBank,
        Read,
        FinishWithRequirements,
        TakePhoto,
        UnlockWaterMountains,
        TreasureHuntTutorial,
        None,
        OnlyDialogue,
        HotelTutorial,
        BuildBridge,
        HanzoHouseTutorial,
        FreeAnnaNPC
    };
    enum class ButtonType : std::int32_t {
        Interaction,
        Movement,
        Close,
        OpenBag,
        UseItem,
        OpenJournal,
        OpenMap,
        MovementGiveItemsUI,
        ToggleModeHomeDecor,
        MoveToChestHomeDecor
    };
    enum class MapZones : std::int32_t {
        Village,
        Stage,
        Lake,
        TowerExterior,
        Forest,
        Beach,
        Desert,
        Mountains,
        Swamp,
        Jungle
    };
    enum class StateGardeningSpot : std::int32_t { Empty, Hole, Plant };
    enum class JournalSaveDataTypes : std::int32_t { Fishes, Flowers, Treasures };
    enum class TypeOfQuestImage : std::int32_t { Regular, GoldenStar, SilverStar };
};
