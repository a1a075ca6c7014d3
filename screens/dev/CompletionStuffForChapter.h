#pragma once
#include "foundation/core/Enums.h"
#include <memory>
#include <string>
#include <vector>

class ItemData;
class QuestConfiguration;
class QuestSaveData;

// What a save holds at the start of a chapter, as the developer window's chapter shortcuts lay it
// down: the quests done, the bag, how many tower floors are solved, the hearts and the song.
struct CompletionStuffForChapter {
    std::vector<std::shared_ptr<QuestSaveData>> questsToComplete; // the older villagers' quests
    std::vector<std::shared_ptr<QuestConfiguration>> newQuestsToComplete;
    std::vector<std::shared_ptr<ItemData>> itemsToGive;
    int towerFloorsToComplete = 0; // floors from the first that count as solved
    int numberOfHearts = 0;        // the hearts in all
    bool unlockSong = false;
    Enums::TypeOgSong songToUnlock = Enums::TypeOgSong::Rain;
    std::string coronyaMessageEventIndex;
};
