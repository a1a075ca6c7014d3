/*
 * Parses line-based text into quest lists, quests and their conditions and actions. Each line is
 * cut at '#', split at whitespace and handled by its first word; a list or quest line opens an
 * object that the following lines fill. Conditions and actions are made by type name, then filled
 * through their own VisitFields with FieldReader as the visitor. Links to other quests are queued
 * during the pass and resolved after it, and only then is the content checked. A problem is
 * counted and logged, and reading goes on.
 */
#include "quests/config/QuestContentReader.h"
#include "engine/core/Log.h"
#include "quests/actions/QuestAction.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestCondition.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/config/QuestFunctionTypes.h"
#include <charconv>
#include <map>
#include <sstream>

namespace {

// Splits at any whitespace and knows no quoting, so a name or value in the text cannot contain a
// space.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole text must be a number that fits an int: "12" and "-3" pass, while "12x", "+5" and an
// empty text fail. The value is written only on success, which lets the caller's default survive.
bool ParseInt(std::string_view text, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool ParseBool(std::string_view text, bool& value) {
    // The comma expression stores the value, then returns true for "parsed"; the two differ on the
    // next line, where false is stored.
    if (text == "true" || text == "1") return value = true, true;
    if (text == "false" || text == "0") return value = false, true;
    return false;
}

bool ParseEmotion(std::string_view text, EmotionGraphics::EmotionType& value) {
    using Type = EmotionGraphics::EmotionType;
    static const std::pair<std::string_view, Type> names[] = {{"None", Type::None},
                                                              {"Happy", Type::Happy},
                                                              {"Sad", Type::Sad},
                                                              {"Scared", Type::Scared},
                                                              {"Thanks", Type::Thanks}};
    // Names must match exactly, including case; an unknown one leaves the value untouched.
    for (const auto& [name, type] : names)
        if (text == name) return value = type, true;
    return false;
}

// A link to a quest that may not have been read yet. The slot points at a field inside a condition
// or action, which its quest keeps alive, so the address stays valid until the end of Read.
struct PendingQuest {
    std::shared_ptr<QuestConfiguration>* slot;
    std::string id;
    int line;
};

// Sets the fields named on one line; what is not named keeps its default.
class FieldReader final : public QuestFieldVisitor {
public:
    // Links and the pending list are held by reference and must outlive the reader; Read makes one
    // reader for each condition or action line.
    FieldReader(std::map<std::string, std::string> values, const QuestContentReader::Links& links,
                std::vector<PendingQuest>& pending, int line)
        : values(std::move(values)), links(links), pending(pending), line(line) {}

    // Collected here for Read to log, which adds the type name and the line number.
    std::vector<std::string> problems;

    void Field(std::string_view name, int& value) override {
        if (const std::string* text = Take(name); text && !ParseInt(*text, value)) Bad(name, *text);
    }
    void Field(std::string_view name, bool& value) override {
        if (const std::string* text = Take(name); text && !ParseBool(*text, value)) Bad(name, *text);
    }
    void Field(std::string_view name, std::string& value) override {
        if (const std::string* text = Take(name)) value = *text;
    }
    void Field(std::string_view name, EmotionGraphics::EmotionType& value) override {
        if (const std::string* text = Take(name); text && !ParseEmotion(*text, value)) Bad(name, *text);
    }
    void Field(std::string_view name, std::shared_ptr<ItemData>& value) override {
        const std::string* text = Take(name);
        int id = 0;
        if (!text || text->empty()) return;
        // The lookup result is assigned inside the test, so an id that is not found leaves the
        // field null. An empty text has already returned above and is no problem.
        if (!ParseInt(*text, id) || !links.item || !(value = links.item(id))) Bad(name, *text);
    }
    // Only queues the link; the field stays as it was until Read resolves the pending list.
    void Field(std::string_view name, std::shared_ptr<QuestConfiguration>& value) override {
        if (const std::string* text = Take(name); text && !text->empty())
            pending.push_back({&value, *text, line});
    }
    void Field(std::string_view name, std::shared_ptr<engine::Sprite>& value) override {
        const std::string* text = Take(name);
        if (!text || text->empty()) return;
        if (!links.sprite || !(value = links.sprite(*text))) Bad(name, *text);
    }
    void Field(std::string_view name, std::shared_ptr<WorldEvent>& value) override {
        const std::string* text = Take(name);
        if (!text || text->empty()) return;
        if (!links.worldEvent || !(value = links.worldEvent(*text))) Bad(name, *text);
    }

    // Meaningful only after VisitFields has run, since a name counts as used once the element has
    // asked for it. What remains are names the element does not know.
    std::vector<std::string> Unused() const {
        std::vector<std::string> names;
        for (const auto& [name, text] : values)
            if (!used.count(name)) names.push_back(name);
        return names;
    }

private:
    const std::string* Take(std::string_view name) {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return nullptr;
        // Marked even when the value later proves unusable, so a bad value is not also reported as
        // an unknown field. The returned pointer stays valid because values is not changed after
        // construction.
        used[it->first] = true;
        return &it->second;
    }
    void Bad(std::string_view name, const std::string& text) {
        problems.push_back("the value \"" + text + "\" of " + std::string(name) + " is not usable");
    }

    std::map<std::string, std::string> values;
    std::map<std::string, bool> used;
    const QuestContentReader::Links& links;
    std::vector<PendingQuest>& pending;
    int line;
};

} // namespace

// Adds to the lists, quests and problem count already there, so a second call can refer to quests
// read by the first, and the final content check goes over those again.
void QuestContentReader::Read(std::string_view text, const Links& links, std::string_view sourceName) {
    std::vector<PendingQuest> pending;
    std::shared_ptr<NPC_AllQuestsConfiguration> list;
    std::shared_ptr<QuestConfiguration> quest;
    int lineNumber = 0;
    std::istringstream in{std::string(text)};
    const std::string source(sourceName);
    // Reads lineNumber by reference at the time of each report, which the link pass at the end
    // relies on.
    auto report = [&](const std::string& problem) {
        ++problems;
        engine::Log::Warning(source + " line " + std::to_string(lineNumber) + ": " + problem);
    };

    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // A '#' starts a comment anywhere on the line, even in the middle of a value.
        const std::size_t hash = line.find('#');
        const std::vector<std::string> words = Words(hash == std::string::npos ? line : line.substr(0, hash));
        if (words.empty()) continue;
        const std::string& head = words[0];
        // The word count is part of the match: a list line with no name or with two falls through
        // to the checks below and is reported there.
        if (head == "list" && words.size() == 2) {
            list = std::make_shared<NPC_AllQuestsConfiguration>();
            list->name = words[1];
            lists.emplace_back(words[1], list);
            // Closes the open quest, so quest lines directly after a list line are reported as
            // outside any quest.
            quest.reset();
            continue;
        }
        if (head == "quest" && words.size() == 2) {
            // Has to come before the new quest is stored, or Quest would find that one. Both are
            // kept, and since Quest returns the first match, links by this id lead to the earlier
            // one.
            if (Quest(words[1])) report("a second quest \"" + words[1] + "\"; its lines fill the new one");
            quest = std::make_shared<QuestConfiguration>();
            quest->id = words[1];
            quest->name = words[1];
            quests.push_back(quest);
            // A quest outside any list is reported but still kept, so its lines are read and
            // others can refer to it.
            if (list)
                list->quests.push_back(quest);
            else
                report("the quest \"" + words[1] + "\" belongs to no list");
            continue;
        }
        if (!quest) {
            report("\"" + line + "\" is outside any quest; skipped");
            continue;
        }
        if (head == "questType" && words.size() == 2) {
            using Type = Enums::TypeOfQuestImage;
            if (words[1] == "Regular")
                quest->questType = Type::Regular;
            else if (words[1] == "GoldenStar")
                quest->questType = Type::GoldenStar;
            else if (words[1] == "SilverStar")
                quest->questType = Type::SilverStar;
            else
                report("no quest type \"" + words[1] + "\"; Regular kept");
            continue;
        }
        if (head == "forceNotFullBagToComplete" && words.size() == 2) {
            if (!ParseBool(words[1], quest->forceNotFullBagToComplete)) report("not a yes/no: " + words[1]);
            continue;
        }
        // "give 12|15 3" asks for 3 of item 12 or item 15: two options in one entry with one
        // amount.
        if (head == "give" && words.size() == 3) {
            QuestGiveItemData entry;
            std::string_view options = words[1];
            while (!options.empty()) {
                // Without a bar, substr takes all that is left and the loop ends. "12|" gives one
                // option, while "12||15" gives three, the middle one empty and reported.
                const std::size_t bar = options.find('|');
                const std::string_view option = options.substr(0, bar);
                int id = 0;
                std::shared_ptr<ItemData> item =
                    ParseInt(option, id) && links.item ? links.item(id) : nullptr;
                if (!item)
                    report("no item \"" + std::string(option) + "\" to ask for; the option is left empty");
                entry.options.push_back(item);
                options = bar == std::string_view::npos ? std::string_view{} : options.substr(bar + 1);
            }
            // A text that is no number leaves the entry with its default amount, and the entry is
            // still added.
            if (!ParseInt(words[2], entry.amount)) report("not an amount: " + words[2]);
            quest->giveItemsConfiguration.itemsToGive.push_back(std::move(entry));
            continue;
        }

        // At most one of the two pointers is set, as the first word names either a condition list
        // or an action list.
        QuestConfiguration::Conditions* conditions =
            head == "startQuestConditions"      ? &quest->startQuestConditions
            : head == "completeQuestConditions" ? &quest->completeQuestConditions
                                                : nullptr;
        QuestConfiguration::Actions* actions = head == "startQuestActions"    ? &quest->startQuestActions
                                               : head == "onBagFullActions"   ? &quest->onBagFullActions
                                               : head == "onCompletedActions" ? &quest->onCompletedActions
                                               : head == "onCancelledActions" ? &quest->onCancelledActions
                                                                              : nullptr;
        if ((!conditions && !actions) || words.size() < 2) {
            report("\"" + line + "\" is not a quest line; skipped");
            continue;
        }
        // The common base lets both kinds share the field reading below, while the typed pointer
        // goes into the quest's own list.
        std::shared_ptr<QuestFunction> element;
        if (conditions) {
            std::shared_ptr<QuestCondition> made = QuestFunctionTypes::MakeCondition(words[1]);
            // Stored before its fields are read, so an element with unusable fields stays in the
            // quest with their defaults.
            if (made) conditions->push_back(made);
            element = made;
        } else {
            std::shared_ptr<QuestAction> made = QuestFunctionTypes::MakeAction(words[1]);
            if (made) actions->push_back(made);
            element = made;
        }
        if (!element) {
            report("no " + std::string(conditions ? "condition" : "action") + " type \"" + words[1] +
                   "\"; skipped");
            continue;
        }
        std::map<std::string, std::string> values;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos) {
                report("\"" + words[i] + "\" is not field=value; ignored");
                continue;
            }
            // Splits at the first '=', so "a=b=c" gives field a the value "b=c". A field named
            // twice on a line keeps the last value.
            values[words[i].substr(0, equals)] = words[i].substr(equals + 1);
        }
        FieldReader fields(std::move(values), links, pending, lineNumber);
        element->VisitFields(fields);
        for (const std::string& problem : fields.problems)
            report(std::string(element->TypeName()) + ": " + problem + "; its default is kept");
        for (const std::string& name : fields.Unused())
            report(std::string(element->TypeName()) + " has no field " + name + "; ignored");
    }

    // Runs after the last line so that a quest can refer to one further down the text. A link that
    // finds no quest is set to null.
    for (const PendingQuest& link : pending) {
        // Puts back the line the link was written on, so the report names that line and not the
        // last one read.
        lineNumber = link.line;
        *link.slot = Quest(link.id);
        if (!*link.slot) report("no quest \"" + link.id + "\" to refer to");
    }
    // What the values mean can be judged only once every link is in place.
    for (const std::shared_ptr<QuestConfiguration>& read : quests)
        for (const QuestConfiguration::Conditions* conditions :
             {&read->startQuestConditions, &read->completeQuestConditions})
            for (const std::shared_ptr<QuestCondition>& condition : *conditions)
                if (const std::string problem = condition->ContentProblem(); !problem.empty()) {
                    // Counted here and not through report, because the message names the quest and
                    // carries no line number.
                    ++problems;
                    engine::Log::Warning(source + ": quest " + read->id + ", " +
                                         std::string(condition->TypeName()) + ": " + problem);
                }
}

// Names are compared exactly; of two lists with the same name the first one read is returned, and
// null when there is none.
std::shared_ptr<NPC_AllQuestsConfiguration> QuestContentReader::List(std::string_view key) const {
    for (const auto& [name, list] : lists)
        if (name == key) return list;
    return nullptr;
}

// Also used by Read itself, both to spot a repeated id and to resolve links; it scans in reading
// order and returns null for an unknown id.
std::shared_ptr<QuestConfiguration> QuestContentReader::Quest(std::string_view id) const {
    for (const std::shared_ptr<QuestConfiguration>& quest : quests)
        if (quest->id == id) return quest;
    return nullptr;
}
