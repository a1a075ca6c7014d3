/*
 * Turns quest lists into text, one line per list, setting, item request, condition or action.
 * Write walks the lists and their quests, while a condition or action names its own fields to a
 * FieldWriter, which gathers them as name=value words for a single line. The order of lines
 * carries the structure: a quest belongs to the list line above it, and the lines after a quest
 * fill that quest. Null lists, quests and elements are left out.
 */
#include "quests/config/QuestContentWriter.h"
#include "engine/render/Sprite.h"
#include "items/catalogue/ItemData.h"
#include "quests/actions/QuestAction.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestCondition.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/events/WorldEvent.h"

namespace {

// A value without a case of its own is written as None.
const char* EmotionName(EmotionGraphics::EmotionType emotion) {
    switch (emotion) {
    case EmotionGraphics::EmotionType::Happy:
        return "Happy";
    case EmotionGraphics::EmotionType::Sad:
        return "Sad";
    case EmotionGraphics::EmotionType::Scared:
        return "Scared";
    case EmotionGraphics::EmotionType::Thanks:
        return "Thanks";
    default:
        return "None";
    }
}

// Regular also stands for a value that has no case here.
const char* QuestTypeName(Enums::TypeOfQuestImage type) {
    switch (type) {
    case Enums::TypeOfQuestImage::GoldenStar:
        return "GoldenStar";
    case Enums::TypeOfQuestImage::SilverStar:
        return "SilverStar";
    default:
        return "Regular";
    }
}

// Collects the fields of one element. The visitor interface hands over writable references because
// the reader fills fields through the same calls; here they are just read.
class FieldWriter final : public QuestFieldVisitor {
public:
    // Starts with a blank once a field is written, so it can follow the type name directly.
    std::string out;

    void Field(std::string_view name, int& value) override { Put(name, std::to_string(value)); }
    void Field(std::string_view name, bool& value) override { Put(name, value ? "true" : "false"); }
    void Field(std::string_view name, std::string& value) override { Put(name, value); }
    void Field(std::string_view name, EmotionGraphics::EmotionType& value) override {
        Put(name, EmotionName(value));
    }
    // A null item gives an empty value, so the field is still named on the line.
    void Field(std::string_view name, std::shared_ptr<ItemData>& value) override {
        Put(name, value ? std::to_string(value->id) : "");
    }
    // Writes the id alone, not the quest's contents, so quests that refer to each other cause no
    // endless recursion.
    void Field(std::string_view name, std::shared_ptr<QuestConfiguration>& value) override {
        Put(name, value ? value->id : "");
    }
    void Field(std::string_view name, std::shared_ptr<engine::Sprite>& value) override {
        Put(name, value ? value->name : "");
    }
    void Field(std::string_view name, std::shared_ptr<WorldEvent>& value) override {
        Put(name, value ? value->name : "");
    }

private:
    // Put("enabled", "true") appends " enabled=true". The value goes in as it is, with no quoting.
    void Put(std::string_view name, const std::string& value) {
        out += " ";
        out += name;
        out += "=" + value;
    }
};

// Writes one line per element, in vector order. An action of type QuestActionEarnCoins in
// onCompletedActions gives a line that starts with "onCompletedActions QuestActionEarnCoins".
template <class T>
void WriteElements(std::string& out, const char* listName, const std::vector<std::shared_ptr<T>>& elements) {
    for (const std::shared_ptr<T>& element : elements) {
        if (!element) continue;
        // A new writer for each element, or the fields of the one before would be repeated on this
        // line.
        FieldWriter fields;
        element->VisitFields(fields);
        out += std::string(listName) + " " + std::string(element->TypeName()) + fields.out + "\n";
    }
}

} // namespace

std::string QuestContentWriter::Write(
    const std::vector<std::pair<std::string, std::shared_ptr<NPC_AllQuestsConfiguration>>>& lists) {
    std::string out;
    for (const auto& [key, list] : lists) {
        if (!list) continue;
        out += "list " + key + "\n";
        for (const std::shared_ptr<QuestConfiguration>& quest : list->quests) {
            if (!quest) continue;
            out += "quest " + quest->id + "\n";
            out += std::string("questType ") + QuestTypeName(quest->questType) + "\n";
            out += std::string("forceNotFullBagToComplete ") +
                   (quest->forceNotFullBagToComplete ? "true" : "false") + "\n";
            // Reads the amount field itself rather than calling Amount(), which would change the
            // quest being written.
            for (const QuestGiveItemData& entry : quest->giveItemsConfiguration.itemsToGive) {
                std::string options;
                // Options with ids 12 and 7 around an empty slot, in amount 2, become "give 12|0|7
                // 2". The 0 keeps the slot's place, and also keeps the separator test right when
                // the first slot is empty.
                for (const std::shared_ptr<ItemData>& option : entry.options)
                    options += (options.empty() ? "" : "|") +
                               (option ? std::to_string(option->id) : std::string("0"));
                out += "give " + options + " " + std::to_string(entry.amount) + "\n";
            }
            WriteElements(out, "startQuestConditions", quest->startQuestConditions);
            WriteElements(out, "startQuestActions", quest->startQuestActions);
            WriteElements(out, "completeQuestConditions", quest->completeQuestConditions);
            WriteElements(out, "onBagFullActions", quest->onBagFullActions);
            WriteElements(out, "onCompletedActions", quest->onCompletedActions);
            WriteElements(out, "onCancelledActions", quest->onCancelledActions);
        }
    }
    return out;
}
