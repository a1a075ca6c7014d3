/*
 * Builds the save from constants and index arithmetic alone, with no clock or random source, so
 * each call gives equal data. That is what lets its written form be compared with a stored file:
 * changing a value, a count or the order of the pushes changes that form, and the file has to
 * change with it. Flags and numbers vary with the remainder of the index, so the lists hold mixed
 * values instead of one repeated entry.
 */
#pragma once
#include "foundation/save/SaveData.h"
#include <string>

// A slot far into the game: every list filled as a player near the ending would have it, with a
// few names that need escaping. Its written form is pinned in LateGameSlot.save; the save
// benchmark reads that file.
inline SaveData LateGameSave() {
    SaveData s;
    s.version = "0.1.0";
    s.currentChapter = 5;
    s.areNewItemsOnGeneralStore = 1;
    s.CoronyaEventIndex = "Event_16";
    s.CoronyaMirrorEvent = "mirror_\"cave\"_note";
    s.CoronyaMarker08_01 = 1;
    s.HanzoPedestalBooksActive = 1;
    s.HanzoIsDead = 1;
    s.PlayerCoins = 998;
    s.BankCoins = 9999;
    s.BagUpgradePhase = 1;
    s.HeartsCollected = 137;
    // One string with a backslash, quotes, a tab and letters outside ASCII, so a single field
    // covers several kinds of escaping.
    s.PlayerName = "Zoë \\ \"Zad\"\t½";
    s.PlayerSlot = 2;
    s.SlotGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    s.LastPlayedScene = "000_Tower_Hub";
    s.SavePointScene = "000_Tower_Hub";
    s.isOnSavePoint = 1;
    s.SavePointIndex = 3;
    s.isSavePointOnHub = 1;
    s.SavePointHubIndex = 41;
    s.debugPositionX = -12;
    // The smallest 32-bit int, written as a subtraction because 2147483648 doesn't fit in an int
    // before the minus sign is applied.
    s.debugPositionY = -2147483647 - 1;
    s.introCutscenePlayed = 1;
    s.starFragmentsCollected = 27;
    s.mapSaveData.beachUnlocked = 1;
    s.mapSaveData.desertUnlocked = 1;
    s.mapSaveData.jungleUnlocked = 1;
    for (const char* section : {"Forest", "Village", "Beach", "Desert", "Mountains", "Swamp", "Jungle",
                                "Fish", "Flowers", "Treasures", "Friends", "Music", "Selfies"})
        s.JournalSectionsCompleted.push_back(section);
    // The braces here and below fill members in declaration order. Swapping two members of the
    // same type would still compile, but would move the values to the wrong fields.
    for (int i = 0; i < 7; ++i)
        s.HanzoBooksData.push_back({i, 1, 1, i % 2});
    for (int i = 0; i < 60; ++i)
        s.CinematicsSavedData.push_back({"Cinematic_" + std::to_string(i), 1, i % 3 != 0});
    for (int i = 0; i < 25; ++i)
        s.PhotoQuestsSaveData.push_back({i, i % 2});
    // Ids start at 14 and run to 89, which gives 76 entries.
    for (int i = 14; i < 90; ++i)
        s.Dungeonquest.push_back({i, "Floor " + std::to_string(i), 1, i % 4 != 0, i % 5 != 0});
    for (int i = 0; i < 15; ++i)
        s.Inventoryitems.push_back({i * 7, 1 + i % 99});
    // The amounts stay within 1 to 99 and jump about: item 7 has 92, and item 8 has 1 + 104 % 99 =
    // 6.
    for (int i = 0; i < 170; ++i)
        s.InventoryChestitems.push_back({i, 1 + (i * 13) % 99});
    for (int i = 0; i < 45; ++i)
        s.FriendshipLevels.push_back({"Villager_" + std::to_string(i), i % 11, i % 2});
    for (int i = 0; i < 10; ++i) {
        ShopDataSave shop;
        shop.ShopIndex = i;
        // The step depends on the shop: shop 0 lists all 24 positions, shop 1 every second one
        // (12) and shop 2 every third (8), then the pattern repeats.
        for (int p = 0; p < 24; p += 1 + i % 3)
            shop.emptyPositions.push_back(p);
        shop.moneySpendInShop = 1500 + i * 37;
        s.Shops.push_back(shop);
    }
    for (int i = 0; i < 8; ++i)
        s.Crafts.push_back({i, 200 * i});
    for (int i = 0; i < 110; ++i)
        s.BerriesBushes.push_back({"Bush_" + std::to_string(i), i % 2});
    for (int i = 0; i < 2; ++i) {
        ClothingSystemSaveData outfit;
        outfit.indexTorsoSprite = 3 + i;
        outfit.indexEyeSprite = 1;
        outfit.hatActive = 1;
        for (int o = 0; o < 48; ++o)
            outfit.outfitsUnlocked.push_back(o);
        s.ClothingSystem.push_back(outfit);
    }
    // The second value falls by 9 per tool, from 100 down to 28 for the last, so it stays
    // positive.
    for (int i = 0; i < 9; ++i)
        s.ToolsHealth.push_back({i, 100 - i * 9, 1 + i % 3});
    for (int i = 0; i < 80; ++i)
        s.BloquerStatus.push_back({"Blocker_" + std::to_string(i), i % 3 != 0});
    for (int i = 0; i < 40; ++i)
        s.ShopQuests.push_back({"ShopQuest_" + std::to_string(i), i % 2});
    for (int i = 0; i < 24; ++i)
        s.HeartDoors.push_back({i, 1});
    for (int i = 0; i < 14; ++i)
        s.SongsUnloked.push_back({i, 1});
    for (int i = 0; i < 70; ++i)
        s.FishesSaveData.push_back({i, 1, i % 4 != 0});
    for (int i = 0; i < 50; ++i)
        s.FlowersJournalSaveData.push_back({i, 1, 1});
    for (int i = 0; i < 36; ++i)
        s.TreasuresSaveData.push_back({i, i % 5 != 0, 1});
    for (int i = 0; i < 80; ++i)
        s.CutsenesSaveData.push_back({i, 1});
    for (int i = 0; i < 210; ++i)
        s.NPCQuestData.push_back({"Quest_" + std::to_string(i) + "_done", 1});
    // Ten more entries than the done list above, and every seventh, beginning with 0, has its flag
    // unset.
    for (int i = 0; i < 220; ++i)
        s.NPCQuestDataStarted.push_back({"Quest_" + std::to_string(i) + "_started", i % 7 != 0});
    for (int i = 0; i < 50; ++i)
        s.NPCBehavioursSavedata.push_back({"Schedule_" + std::to_string(i), i % 2, i % 4, i % 9});
    for (int i = 0; i < 50; ++i)
        s.NPCDialogSaveData.push_back({"Villager_" + std::to_string(i), "Ideology_" + std::to_string(i % 6)});
    for (int i = 0; i < 220; ++i)
        s.ChestSaveData.push_back({"Chest_" + std::to_string(i), 1, i % 3 == 0});
    for (int i = 0; i < 72; ++i) {
        FlowersSaveData flower;
        // The cast takes values 0 to 29, so 72 flowers run through them twice and then reach 11.
        flower.type = static_cast<Enums::TypeOfFlower>(i % 30);
        // Flowers 0, 9, 18 and so on up to 63 get a name with a backslash, which needs escaping
        // inside a list entry too.
        flower.color = i % 9 == 0 ? "Rojo\\claro" : "Color_" + std::to_string(i % 6);
        flower.currentPhase = i % 4;
        // Reaches the 72 hours of the next line at flower 24 and goes beyond it from flower 25 on.
        flower.hoursPassed = i * 3;
        flower.hoursToFullyGrow = 72;
        flower.indexGardeningSpot = i;
        s.FlowersSaveData.push_back(flower);
    }
    for (int i = 0; i < 260; ++i)
        s.ResourcesSaveData.push_back({"Gathering_" + std::to_string(i), i % 24, 24, i % 3, i % 5});
    // The first value wraps at 120, so the last ten entries repeat 0 to 9. The third runs from 0
    // down to -11, which puts negative numbers into a list.
    for (int i = 0; i < 130; ++i)
        s.HomeDecorationSaveData.push_back({i % 120, i % 16, -(i % 12), i % 5 == 0});
    // Only entry 2 has the last flag set.
    for (int i = 0; i < 7; ++i)
        s.CompanionSaveData.push_back({i, 1, i == 2});
    for (int i = 0; i < 36; ++i)
        s.SelfiesSaveData.push_back({i, i % 6 != 0});
    // Each entry holds a list of its own with the statues 0 to 3, whether or not it is marked
    // completed; the odd ids are.
    for (int i = 0; i < 12; ++i) {
        BlockerOfferingSaveData blocker;
        blocker.id = i;
        blocker.isCompleted = i % 2;
        for (int statue = 0; statue < 4; ++statue)
            blocker.statuesCompleted.push_back(statue);
        s.BlockerRoomsSaveData.push_back(blocker);
    }
    for (int i = 0; i < 50; ++i)
        s.PuzzleCounterRewardSavedData.push_back({14 + i, 1, i % 2, i % 3 == 0});
    // Ids go up in threes, from 14 to 47.
    for (int i = 0; i < 12; ++i)
        s.blockerHubDoorsSaveData.push_back({14 + i * 3, 1});
    for (int i = 0; i < 80; ++i)
        s.TowerRoomsData.push_back({14 + i, i % 3 != 0});
    // The longest list of the save, with 290 entries.
    for (int i = 0; i < 290; ++i)
        s.ItemsPicked.push_back({"Pickup_" + std::to_string(i), 1});
    return s;
}
