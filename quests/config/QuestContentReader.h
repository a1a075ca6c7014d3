#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ItemData;
class NPC_AllQuestsConfiguration;
class QuestConfiguration;
class WorldEvent;
namespace engine {
class Sprite;
}

// Reads villagers' quest lists from their text form. One line each, words split by blanks:
//   list <villager key>                 a quest list; the quests below join it
//   quest <id>                          a quest; the lines below fill it
//   questType <Regular|GoldenStar|SilverStar>, forceNotFullBagToComplete <true|false>
//   give <item id>[|<item id>...] <amount>   one thing to hand over
//   <list> <TypeName> [field=value ...]  a condition or action of that concrete type, into one of
//                                       startQuestConditions, completeQuestConditions, startQuestActions,
//                                       onBagFullActions, onCompletedActions, onCancelledActions
// Items are named by id, sprites by art name, quests by id (anywhere in the text), world events by
// name. A line the reader cannot use is logged with its number and skipped; nothing throws.
class QuestContentReader {
public:
    struct Links {
        std::function<std::shared_ptr<ItemData>(int)> item;
        std::function<std::shared_ptr<engine::Sprite>(const std::string&)> sprite;
        std::function<std::shared_ptr<WorldEvent>(const std::string&)> worldEvent;
    };

    std::vector<std::pair<std::string, std::shared_ptr<NPC_AllQuestsConfiguration>>> lists;
    std::vector<std::shared_ptr<QuestConfiguration>> quests;
    int problems = 0; // lines logged as unusable or values left at their defaults

    void Read(std::string_view text, const Links& links, std::string_view sourceName = "quests");
    std::shared_ptr<NPC_AllQuestsConfiguration> List(std::string_view key) const;
    std::shared_ptr<QuestConfiguration> Quest(std::string_view id) const;
};
