#pragma once
#include "engine/core/CoreFwd.h"
#include <memory>
#include <string>

class GameController;
class NPC_AllQuestsConfiguration;
class PlayerController;

namespace content {

// A villager's quest list in the store, by its key.
std::string QuestListPath(const std::string& villagerKey);
// Reads content/text/Quests.txt into the store; needs the items registered first.
void RegisterVillagerQuests(engine::ResourceStore& store);
// The villager's quest list as registered, or none.
std::shared_ptr<NPC_AllQuestsConfiguration> FindQuestList(const std::string& villagerKey);
// The give-item window on the hub's canvas and the quest markers the hub hands out.
void AddGiveItemWindow(engine::Object& canvas, GameController& hub);
// The reward pop-up over the hero's head: a balloon with what he received.
void AddRewardPopUp(engine::Object& heroObject, PlayerController& hero);

} // namespace content
