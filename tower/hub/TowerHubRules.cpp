/*
 * Answers the hub's questions about stepping between floors, feeding the statue and what follows a
 * rescue, working only from its arguments and the tower's constants. Nothing is kept between
 * calls, so they may come in any order. Floor steps take a position in the tower but return a save
 * index, and the two must not be mixed. Only the cinematic offers change anything, namely the
 * caller's list.
 */
#include "tower/hub/TowerHubRules.h"
#include "tower/floors/TowerData.h"
#include <string>

int TowerHubRules::FloorAbove(const TowerData& tower, int position) {
    // With 32 rooms, position 31 fails this bound (32 < 32) and falls through to its own room's
    // save index.
    if (const TowerData::RoomData* next =
            position + 1 < static_cast<int>(tower.Rooms.size()) ? tower.RoomAt(position + 1) : nullptr)
        return next->SaveIndex;
    if (const TowerData::RoomData* same = tower.RoomAt(position)) return same->SaveIndex;
    return TowerData::FirstFloorIndex;
}

int TowerHubRules::FloorBelow(const TowerData& tower, int position) {
    // Position 1 looks up room 0; position 0 goes straight to the first floor's index.
    if (position >= 1)
        if (const TowerData::RoomData* previous = tower.RoomAt(position - 1)) return previous->SaveIndex;
    return TowerData::FirstFloorIndex;
}

bool TowerHubRules::HasWayUp(int hubIndex) {
    return hubIndex != TowerData::LastFloorIndex;
}

bool TowerHubRules::IsLastRoom(int position) {
    return position == 45;
}

bool TowerHubRules::CanFeedStatue(bool questCompleted, bool statueExploded, int itemsInBag, int itemsNeeded) {
    // The check above zero matters when itemsNeeded is 0, since an empty bag would otherwise pass
    // as 0 >= 0.
    return questCompleted && !statueExploded && itemsInBag > 0 && itemsInBag >= itemsNeeded;
}

TowerHubRules::StoryAfterRescue TowerHubRules::StoryAfter(std::string_view sceneName) {
    StoryAfterRescue story;
    if (sceneName == "047_Tower_BoardHall") {
        story.dorothyCinematic = true;
        story.showInstrumentCutscene = true;
        story.showCraftyCutscene = true;
    } else if (sceneName == "030_Tower_DorothyPuzzle") {
        story.dorothyCinematic = true;
        story.showInstrumentCutscene = true;
    } else if (sceneName == "010_Tower_DarkPuzzle") {
        story.showOwlCutscene = true;
    } else if (sceneName == "014_Tower_PuzzleTuraco") {
        story.showCraftyCutscene = true;
    } else if (sceneName == "012_Tower_CrowPuzzle") {
        story.showEzraEnteringScene = true;
    } else if (sceneName == "019_Tower_TangramPuzzle") {
        story.showZadDadEnterVillageScene = true;
        story.leaveForVillage = true;
    }
    // A scene matched by no branch returns with every flag still false.
    return story;
}

TowerHubRules::RescueEnd TowerHubRules::EndOfRescue(int hubIndex) {
    if (hubIndex == TowerData::FirstFloorIndex) return RescueEnd::OwlTutorial;
    if (hubIndex == 17) return RescueEnd::WolfCutscene;
    return RescueEnd::WalkOut;
}

bool TowerHubRules::UnlocksFriendsAchievement(int hubIndex) {
    return hubIndex == TowerData::LastFloorIndex;
}

void TowerHubRules::OfferTowerEntranceCinematic(std::vector<CinematicSaveData>& cinematics) {
    OfferCinematic(cinematics, "EarlMap_TowerEntrance");
}

void TowerHubRules::OfferCinematic(std::vector<CinematicSaveData>& cinematics, std::string_view id) {
    bool found = false;
    for (CinematicSaveData& record : cinematics)
        if (record.CinematicID == id) {
            record.CanDoneCinematic = 1;
            found = true;
        }
    // Offering the same id again therefore never lengthens the list.
    if (found) return;
    CinematicSaveData record;
    record.CinematicID = std::string(id);
    record.CanDoneCinematic = 1;
    // Appending may reallocate, so callers must not keep references into the list across this
    // call.
    cinematics.push_back(record);
}
