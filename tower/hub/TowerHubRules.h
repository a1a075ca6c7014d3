#pragma once
#include "foundation/save/CinematicSaveData.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <string_view>
#include <vector>

class TowerData;

// The hub's floor rules, kept apart from the scene so they can be checked on their own: stepping
// between floors, the way up, the statue's feeding and what a rescue leaves behind.
class TowerHubRules final {
public:
    // The floor the going-up trigger leads to: the next in the tower, or the same one at the top.
    static int FloorAbove(const TowerData& tower, int position);
    // The floor the going-down trigger leads to: the previous one, or the first floor below the first.
    static int FloorBelow(const TowerData& tower, int position);
    // The top floor never has a way up, whatever its record says.
    static bool HasWayUp(int hubIndex);
    // Only a floor standing at position 45 counts as the last room, which a tower of floors 14 to 45
    // never has: its completed top floor opens its room door like any other.
    static bool IsLastRoom(int position);

    // Whether using the completion item at the pedestal feeds the statue.
    static bool CanFeedStatue(bool questCompleted, bool statueExploded, int itemsInBag, int itemsNeeded);

    // What freeing a floor's villagers sets in the story, by the floor's puzzle scene. The musician's
    // and the crafter's boards both stand in the first board hall.
    struct StoryAfterRescue {
        bool dorothyCinematic = false; // the instrument cutscene becomes available
        bool showInstrumentCutscene = false;
        bool showOwlCutscene = false;
        bool showCraftyCutscene = false;
        bool showEzraEnteringScene = false;
        bool showZadDadEnterVillageScene = false;
        bool leaveForVillage = false;
    };
    static StoryAfterRescue StoryAfter(std::string_view sceneName);

    // The branches of a rescue by floor.
    enum class RescueEnd { OwlTutorial, WolfCutscene, WalkOut };
    static RescueEnd EndOfRescue(int hubIndex);
    static bool UnlocksFriendsAchievement(int hubIndex);
    // After floor 15's rescue the owl's tower-entrance cinematic may run: every record of it is
    // marked so, and one is appended when there is none.
    static void OfferTowerEntranceCinematic(std::vector<CinematicSaveData>& cinematics);
    // A cinematic made possible: every record of it is marked so, and one is appended when there is
    // none (a second record would leave the cinematic's state to whichever a reader finds first).
    static void OfferCinematic(std::vector<CinematicSaveData>& cinematics, std::string_view id);
    static constexpr std::string_view InstrumentCinematicId = "DorothyCinematic";
};
