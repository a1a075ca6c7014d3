#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NPC_AllQuestsConfiguration;

// Writes quest lists in the text form QuestContentReader reads, every field of every condition
// and action named, so that a written list reads back with the same types and values.
class QuestContentWriter {
public:
    static std::string
    Write(const std::vector<std::pair<std::string, std::shared_ptr<NPC_AllQuestsConfiguration>>>& lists);
};
