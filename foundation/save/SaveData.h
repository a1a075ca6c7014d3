/*
 * Defines the whole saved game and keeps the one shared pointer that says which record is in play.
 * Game code reaches that record by reference through current(), while a visitor such as the slot
 * file's reader or writer goes through VisitFields, which offers the members by name in a fixed
 * order. Coin changes and developer requests leave through two static events, so the record needs
 * no link to the code that answers them. Replacing the record may destroy the old one, so a
 * reference taken earlier from current() has to be fetched again; InPlayCount shows when that is
 * due.
 */
#pragma once
#include "engine/core/Event.h"
#include "foundation/save/BlockerHubDoorsSaveData.h"
#include "foundation/save/BlockerOfferingSaveData.h"
#include "foundation/save/BloquersSaveData.h"
#include "foundation/save/BushSaveData.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/CinematicSaveData.h"
#include "foundation/save/ClothingSystemSaveData.h"
#include "foundation/save/CompanionSaveData.h"
#include "foundation/save/CraftDataSave.h"
#include "foundation/save/CutsenesSaveData.h"
#include "foundation/save/DiggingSpotsSaveData.h"
#include "foundation/save/FishStatusSaveData.h"
#include "foundation/save/FlowersSaveData.h"
#include "foundation/save/FriendshipLevel.h"
#include "foundation/save/HanzoBookHuntSaveData.h"
#include "foundation/save/HeartDoorsSaveData.h"
#include "foundation/save/HomeDecorationSaveData.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/ItemPickedSavedData.h"
#include "foundation/save/MapSaveData.h"
#include "foundation/save/NpcBehaviourSetSaveData.h"
#include "foundation/save/NpcDialogSave.h"
#include "foundation/save/NpcQuestSaveData.h"
#include "foundation/save/PhotoQuestsSaveData.h"
#include "foundation/save/PuzzleCountersRewardSaveData.h"
#include "foundation/save/ResourcesSaveData.h"
#include "foundation/save/SelfiesSaveData.h"
#include "foundation/save/ShopDataSave.h"
#include "foundation/save/ShopQuestSaveData.h"
#include "foundation/save/SongsSaveData.h"
#include "foundation/save/ToolsInformationData.h"
#include "foundation/save/TowerDiscoveredFloorsSaveData.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

// The whole saved game as one plain record. Exactly one is in play, SaveData::current(); every
// subsystem changes its own fields in place and the record reaches the disk only through
// SerializationManager. Field order is the slot file's order; yes/no flags are ints holding 0 or 1.
class SaveData {
public:
    // SerializationManager::Write replaces this with the running application's version when the
    // two differ, so a file names the version that last wrote it and not the one the game was
    // begun with.
    std::string version;
    // While this is true, SerializationManager's Save and Write return false before they touch the
    // disk. The flag is a visited field itself, so a file that holds true gives a record that
    // cannot be written back until the flag is cleared.
    bool isDebugData = false;
    int debugPositionX = 0;
    int debugPositionY = 0;
    // Along with BagLimitCoins, the only number here that does not start at 0: a blank record
    // already stands in chapter 1.
    int currentChapter = 1;
    int areNewItemsOnGeneralStore = 0;
    int areNewItemsOnFlowersStore = 0;
    int toyFrogFishingCollected = 0;
    std::string CoronyaEventIndex;
    std::string CoronyaMirrorEvent;
    int CoronyaMarker08_01 = 0;
    int CoronyaMarker08_02 = 0;
    int CoronyaMarker16_01 = 0;
    int HanzoPedestalBooksActive = 0;
    int HanzoBooksCompleted = 0;
    int HanzoBooksCompletedOnDead = 0;
    std::vector<::HanzoBookHuntSaveData> HanzoBooksData;
    std::vector<std::string> JournalSectionsCompleted;
    // Change this through SetCoins while the game runs. A direct assignment skips both the cap and
    // the CoinsStored event, so the hero would not be told of the new count.
    int PlayerCoins = 0;
    // SetCoins leaves this alone, so no cap is applied to it and no event is raised for it in this
    // class.
    int BankCoins = 0;
    // SetCoins compares with its own literal 999 and does not read this field, so a different
    // number here does not move that cap.
    int BagLimitCoins = 999;
    int BagUpgradePhase = 0;
    int HeartsCollected = 0;
    std::string PlayerName;
    // Does not choose the file that gets written. SerializationManager::Save takes the slot from
    // its index argument or from the hub, and Peek writes back to the path it read, so a
    // PlayerSlot that disagrees with the file cannot send the record to another slot.
    int PlayerSlot = 0;
    // Empty until the slot file is first read; SerializationManager then gives the record a new
    // id. If the file was read whole, Peek writes the id back at once, otherwise it reaches the
    // disk with the next save. Clearing this field in a stored file would make the slot count as
    // new and receive another id.
    std::string SlotGuid;
    std::string LastPlayedScene;
    std::string SavePointScene;
    int isOnSavePoint = 0;
    int SavePointIndex = 0;
    int isSavePointTutorialCompleted = 0;
    int isSavePointOnHub = 0;
    int SavePointHubIndex = 0;
    int isOnMicryGame = 0;
    int MouseMazeKeys = 0;
    int ToucanMazeKeys = 0;
    int MouseWood = 0;
    int npcFishFree = 0;
    int npcBabosaFree = 0;
    int BeaverForestBridgeBuilt = 0;
    int introCutscenePlayed = 0;
    int tutorialShakeTreeShowed = 0;
    int tutorialChopTreeShowed = 0;
    int tutorialHeartDoorActive = 0;
    int tutorialCompanionShowed = 0;
    int torchesCavesMiniGameCompleted = 0;
    int zadHouseUnlocked = 0;
    int earlLeaveVillage = 0;
    int fraternityDiscovered = 0;
    int platypusDiscovered = 0;
    int tutorialCameleonComplete = 0;
    int tutorialHotelCompleted = 0;
    int HanzoIsDead = 0;
    int areLakesUnlocked = 0;
    int villageLakeAlreadyHighlighted = 0;
    int fountainRewardCalled = 0;
    int isOneWayDoorJungleUnlocked = 0;
    int isOneWayDoorCavesUnlocked = 0;
    int HanzoBooksTutorial = 0;
    int isTutorialGardeningCompleted = 0;
    int ezraCinematicStarsShowed = 0;
    int activatePuzzlesStarFragments = 0;
    int isAlwaysNightModeEnabled = 0;
    int activatePortals = 0;
    int starFragmentsCollected = 0;
    int currentActiveCompanionID = 0;
    int isCompanionFollowingPlayer = 0;
    int firstTreasureRegistered = 0;
    int firstFlowerRegistered = 0;
    int firstSongRegistered = 0;
    int firstFishRegistered = 0;
    int gameFinished = 0;
    int showingMirrorNotification = 0;
    int isNormalGlassOnBag = 0;
    int isGoldenGlassOnBag = 0;
    int isMirrorOnBag = 0;
    int isTicketOnBag = 0;
    // This flag and the two after it are stored apart from the star markers in mapSaveData, and
    // nothing in this class keeps the two sets in step.
    int mountainStarTaken = 0;
    int beachStarTaken = 0;
    int jungleStarTaken = 0;
    std::vector<::CinematicSaveData> CinematicsSavedData;
    // Member and element type share one name here, as they do in several lists below. The leading
    // :: keeps pointing at the global type; without it the same name would mean two things inside
    // the class, which C++ does not permit.
    std::vector<::PhotoQuestsSaveData> PhotoQuestsSaveData;
    ::MapSaveData mapSaveData;
    std::vector<::TowerQuestSaveData> Dungeonquest;
    // The bag and the house chest use the same entry type, and an entry does not say which of them
    // it belongs to. Only the member name separates the two lists, so exchanging them in
    // VisitFields would swap their contents when an existing file is read.
    std::vector<::InventorySaveData> Inventoryitems;
    std::vector<::InventorySaveData> InventoryChestitems;
    std::vector<::FriendshipLevel> FriendshipLevels;
    std::vector<::ShopDataSave> Shops;
    std::vector<::CraftDataSave> Crafts;
    std::vector<::BushSaveData> BerriesBushes;
    std::vector<::ClothingSystemSaveData> ClothingSystem;
    std::vector<::ToolsInformationData> ToolsHealth;
    std::vector<::BloquersSaveData> BloquerStatus;
    std::vector<::ShopQuestSaveData> ShopQuests;
    std::vector<::HeartDoorsSaveData> HeartDoors;
    std::vector<::SongsSaveData> SongsUnloked;
    // Fish, flowers and treasures share FishStatusSaveData. An ID therefore has meaning only
    // together with the list it was found in; the same number can appear in all three.
    std::vector<::FishStatusSaveData> FishesSaveData;
    std::vector<::FishStatusSaveData> FlowersJournalSaveData;
    std::vector<::FishStatusSaveData> TreasuresSaveData;
    std::vector<::CutsenesSaveData> CutsenesSaveData;
    std::vector<::NpcQuestSaveData> NPCQuestData;
    std::vector<::NpcQuestSaveData> NPCQuestDataStarted;
    std::vector<::NpcBehaviourSetSaveData> NPCBehavioursSavedata;
    std::vector<::NpcDialogSave> NPCDialogSaveData;
    std::vector<::ChestSaveData> ChestSaveData;
    std::vector<::FlowersSaveData> FlowersSaveData;
    std::vector<::ResourcesSaveData> ResourcesSaveData;
    std::vector<::HomeDecorationSaveData> HomeDecorationSaveData;
    std::vector<::CompanionSaveData> CompanionSaveData;
    std::vector<::SelfiesSaveData> SelfiesSaveData;
    // The string key allows one entry per spot, while the vectors around it do not prevent
    // repeated ids. A record freshly read from a file starts with this map empty, so spots count
    // as undiscovered again after a load.
    std::map<std::string, ::DiggingSpotsSaveData> DiggingSpotsSaveData; // never written to the slot file
    std::vector<::BlockerOfferingSaveData> BlockerRoomsSaveData;
    std::vector<::PuzzleCountersRewardSaveData> PuzzleCounterRewardSavedData;
    std::vector<::BlockerHubDoorsSaveData> blockerHubDoorsSaveData;
    std::vector<::TowerDiscoveredFloorsSaveData> TowerRoomsData;
    std::vector<::ItemPickedSavedData> ItemsPicked;

    // Not part of the file: this record came from a slot file that did not go into it whole, so the
    // next write keeps that file beside the new one before replacing it.
    bool readFromPartOfAFile = false;

    // The record in play; the first read with none set creates a blank one.
    static SaveData& current();
    // Replaces the record in play whole; none makes the next read start blank.
    static void current(std::shared_ptr<SaveData> record);
    // Counts the records put in play, so a reader can tell a new one from the one it read even
    // where the new one happens to live at the old one's address.
    static unsigned InPlayCount() { return inPlayCount; }

    // Carried coins are capped at 999 (no lower bound) and handed to the hero through CoinsStored.
    void SetCoins(int newQuantity);
    // Developer tools only: applies this record, already current, to the running game through
    // ApplyingToGame.
    void UpdateToGameManager();

    // The record knows nothing of the game: the hub answers these, giving the hero his coins and
    // applying the record to the running game.
    static inline engine::Event<int> CoinsStored;
    // Listeners receive the record itself and not a copy, so whatever they change in it stays
    // changed. Both events are static: subscriptions belong to the class and survive when another
    // record is put in play.
    static inline engine::Event<SaveData&> ApplyingToGame;

    // One list serves every visitor, so the strings are the keys of the slot file and the order of
    // the lines is its order. A new member needs a line here as well, or its value is lost between
    // saving and loading. The fields are passed as they are, without range checks, so a visitor
    // that reads can store any number the type holds.
    template <class V> void VisitFields(V& v) {
        v.Field("version", version);
        v.Field("isDebugData", isDebugData);
        v.Field("debugPositionX", debugPositionX);
        v.Field("debugPositionY", debugPositionY);
        v.Field("currentChapter", currentChapter);
        v.Field("areNewItemsOnGeneralStore", areNewItemsOnGeneralStore);
        v.Field("areNewItemsOnFlowersStore", areNewItemsOnFlowersStore);
        v.Field("toyFrogFishingCollected", toyFrogFishingCollected);
        v.Field("CoronyaEventIndex", CoronyaEventIndex);
        v.Field("CoronyaMirrorEvent", CoronyaMirrorEvent);
        v.Field("CoronyaMarker08_01", CoronyaMarker08_01);
        v.Field("CoronyaMarker08_02", CoronyaMarker08_02);
        v.Field("CoronyaMarker16_01", CoronyaMarker16_01);
        v.Field("HanzoPedestalBooksActive", HanzoPedestalBooksActive);
        v.Field("HanzoBooksCompleted", HanzoBooksCompleted);
        v.Field("HanzoBooksCompletedOnDead", HanzoBooksCompletedOnDead);
        v.Field("HanzoBooksData", HanzoBooksData);
        v.Field("JournalSectionsCompleted", JournalSectionsCompleted);
        // The visitor gets the field directly, so a count read from a file passes neither the cap
        // nor the event of SetCoins. A file with 1500 coins gives a record with 1500 until
        // SetCoins is next called.
        v.Field("PlayerCoins", PlayerCoins);
        v.Field("BankCoins", BankCoins);
        v.Field("BagLimitCoins", BagLimitCoins);
        v.Field("BagUpgradePhase", BagUpgradePhase);
        v.Field("HeartsCollected", HeartsCollected);
        v.Field("PlayerName", PlayerName);
        v.Field("PlayerSlot", PlayerSlot);
        v.Field("SlotGuid", SlotGuid);
        v.Field("LastPlayedScene", LastPlayedScene);
        v.Field("SavePointScene", SavePointScene);
        v.Field("isOnSavePoint", isOnSavePoint);
        v.Field("SavePointIndex", SavePointIndex);
        v.Field("isSavePointTutorialCompleted", isSavePointTutorialCompleted);
        v.Field("isSavePointOnHub", isSavePointOnHub);
        v.Field("SavePointHubIndex", SavePointHubIndex);
        v.Field("isOnMicryGame", isOnMicryGame);
        v.Field("MouseMazeKeys", MouseMazeKeys);
        v.Field("ToucanMazeKeys", ToucanMazeKeys);
        v.Field("MouseWood", MouseWood);
        v.Field("npcFishFree", npcFishFree);
        v.Field("npcBabosaFree", npcBabosaFree);
        v.Field("BeaverForestBridgeBuilt", BeaverForestBridgeBuilt);
        v.Field("introCutscenePlayed", introCutscenePlayed);
        v.Field("tutorialShakeTreeShowed", tutorialShakeTreeShowed);
        v.Field("tutorialChopTreeShowed", tutorialChopTreeShowed);
        v.Field("tutorialHeartDoorActive", tutorialHeartDoorActive);
        v.Field("tutorialCompanionShowed", tutorialCompanionShowed);
        v.Field("torchesCavesMiniGameCompleted", torchesCavesMiniGameCompleted);
        v.Field("zadHouseUnlocked", zadHouseUnlocked);
        v.Field("earlLeaveVillage", earlLeaveVillage);
        v.Field("fraternityDiscovered", fraternityDiscovered);
        v.Field("platypusDiscovered", platypusDiscovered);
        v.Field("tutorialCameleonComplete", tutorialCameleonComplete);
        v.Field("tutorialHotelCompleted", tutorialHotelCompleted);
        v.Field("HanzoIsDead", HanzoIsDead);
        v.Field("areLakesUnlocked", areLakesUnlocked);
        v.Field("villageLakeAlreadyHighlighted", villageLakeAlreadyHighlighted);
        v.Field("fountainRewardCalled", fountainRewardCalled);
        v.Field("isOneWayDoorJungleUnlocked", isOneWayDoorJungleUnlocked);
        v.Field("isOneWayDoorCavesUnlocked", isOneWayDoorCavesUnlocked);
        v.Field("HanzoBooksTutorial", HanzoBooksTutorial);
        v.Field("isTutorialGardeningCompleted", isTutorialGardeningCompleted);
        v.Field("ezraCinematicStarsShowed", ezraCinematicStarsShowed);
        v.Field("activatePuzzlesStarFragments", activatePuzzlesStarFragments);
        v.Field("isAlwaysNightModeEnabled", isAlwaysNightModeEnabled);
        v.Field("activatePortals", activatePortals);
        v.Field("starFragmentsCollected", starFragmentsCollected);
        v.Field("currentActiveCompanionID", currentActiveCompanionID);
        v.Field("isCompanionFollowingPlayer", isCompanionFollowingPlayer);
        v.Field("firstTreasureRegistered", firstTreasureRegistered);
        v.Field("firstFlowerRegistered", firstFlowerRegistered);
        v.Field("firstSongRegistered", firstSongRegistered);
        v.Field("firstFishRegistered", firstFishRegistered);
        v.Field("gameFinished", gameFinished);
        v.Field("showingMirrorNotification", showingMirrorNotification);
        v.Field("isNormalGlassOnBag", isNormalGlassOnBag);
        v.Field("isGoldenGlassOnBag", isGoldenGlassOnBag);
        v.Field("isMirrorOnBag", isMirrorOnBag);
        v.Field("isTicketOnBag", isTicketOnBag);
        v.Field("mountainStarTaken", mountainStarTaken);
        v.Field("beachStarTaken", beachStarTaken);
        v.Field("jungleStarTaken", jungleStarTaken);
        v.Field("CinematicsSavedData", CinematicsSavedData);
        v.Field("PhotoQuestsSaveData", PhotoQuestsSaveData);
        // The one record visited by itself and not inside a list. A visitor for this class has to
        // accept a bool, ints, strings, lists of strings, lists of records and a single record,
        // and the nested records add a list of ints and an enum.
        v.Field("mapSaveData", mapSaveData);
        v.Field("Dungeonquest", Dungeonquest);
        v.Field("Inventoryitems", Inventoryitems);
        v.Field("InventoryChestitems", InventoryChestitems);
        v.Field("FriendshipLevels", FriendshipLevels);
        v.Field("Shops", Shops);
        v.Field("Crafts", Crafts);
        v.Field("BerriesBushes", BerriesBushes);
        v.Field("ClothingSystem", ClothingSystem);
        v.Field("ToolsHealth", ToolsHealth);
        v.Field("BloquerStatus", BloquerStatus);
        v.Field("ShopQuests", ShopQuests);
        v.Field("HeartDoors", HeartDoors);
        // Keys repeat the member names exactly, unusual spellings included. Files already written
        // hold these spellings, so altering a string here would leave their stored member without
        // a matching field, and the list would not be filled from it.
        v.Field("SongsUnloked", SongsUnloked);
        v.Field("FishesSaveData", FishesSaveData);
        v.Field("FlowersJournalSaveData", FlowersJournalSaveData);
        v.Field("TreasuresSaveData", TreasuresSaveData);
        v.Field("CutsenesSaveData", CutsenesSaveData);
        v.Field("NPCQuestData", NPCQuestData);
        v.Field("NPCQuestDataStarted", NPCQuestDataStarted);
        v.Field("NPCBehavioursSavedata", NPCBehavioursSavedata);
        v.Field("NPCDialogSaveData", NPCDialogSaveData);
        v.Field("ChestSaveData", ChestSaveData);
        v.Field("FlowersSaveData", FlowersSaveData);
        v.Field("ResourcesSaveData", ResourcesSaveData);
        v.Field("HomeDecorationSaveData", HomeDecorationSaveData);
        v.Field("CompanionSaveData", CompanionSaveData);
        v.Field("SelfiesSaveData", SelfiesSaveData);
        // Passes only the name, so the visitor knows of the member at this place in the order but
        // cannot reach the map. Turning this into Field would start storing the discovered spots
        // and change how long they last.
        v.Skip("DiggingSpotsSaveData");
        v.Field("BlockerRoomsSaveData", BlockerRoomsSaveData);
        v.Field("PuzzleCounterRewardSavedData", PuzzleCounterRewardSavedData);
        v.Field("blockerHubDoorsSaveData", blockerHubDoorsSaveData);
        v.Field("TowerRoomsData", TowerRoomsData);
        // readFromPartOfAFile has no line in this list because it describes one particular read.
        // Stored in the file, it would carry the outcome of an old read into the next one.
        v.Field("ItemsPicked", ItemsPicked);
    }

private:
    // Null before the first use and after current(nullptr). Ownership is shared, so a caller that
    // keeps its own pointer to the record sees the changes made during play, and the record
    // outlives its replacement only while such a pointer exists.
    static inline std::shared_ptr<SaveData> inPlay;
    // Rises when a record is set and also when current() has to create a blank one. From 0, the
    // first current() gives 1, setting a loaded record gives 2, setting none gives 3, and the
    // blank made by the next read gives 4. Readers should test for a different number and not a
    // larger one, since an unsigned count wraps to 0.
    static inline unsigned inPlayCount = 0;
};
