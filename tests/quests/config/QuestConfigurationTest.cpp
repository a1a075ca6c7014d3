/*
 * Checks the quest rules and the text format that quests are written in. The first fixture gives
 * each test a fresh save, because started and completed marks live there under the quest's id and
 * not in the quest object. Its tests cover the order in which quests are offered, the conditions,
 * and the counting of items to give and to earn. The second fixture adds item and sprite lookups,
 * so that quest text can be read into objects, written out and read again. Reader and writer are
 * checked against each other, and bad lines against the reader's problem count.
 */
#include "quests/config/QuestConfiguration.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/actions/QuestActionEarnClothes.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/actions/QuestActionShowDialogue.h"
#include "quests/actions/QuestActionWaitForSeconds.h"
#include "quests/conditions/QuestConditionChapterNumber.h"
#include "quests/conditions/QuestConditionDummyAlwaysFalse.h"
#include "quests/conditions/QuestConditionDummyAlwaysTrue.h"
#include "quests/conditions/QuestConditionGetSaveDataValue.h"
#include "quests/conditions/QuestConditionHasItemInBag.h"
#include "quests/conditions/QuestConditionIsOtherQuestCompleted.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestContentReader.h"
#include "quests/config/QuestContentWriter.h"
#include "quests/config/QuestFunctionTypes.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using testitems::Item;

// Supplies two items, an empty bag and a helper that makes quests. The save is replaced before
// each test and dropped after it, so marks made for ids such as "A" do not reach the next test.
class QuestConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override { SaveData::current(nullptr); }

    // Makes a quest with an id and at most one start condition. Left out, the condition list stays
    // empty, and an empty list counts as fulfilled, so such a quest may start at once.
    std::shared_ptr<QuestConfiguration> Quest(const std::string& id,
                                              std::shared_ptr<QuestCondition> start = {}) {
        auto quest = std::make_shared<QuestConfiguration>();
        quest->id = id;
        if (start) quest->startQuestConditions.push_back(start);
        return quest;
    }

    std::shared_ptr<ItemData> a = Item(1, "A"), b = Item(2, "B");
    ItemsInventory bag;
};

// Quests are offered strictly in order: only the first one not completed is a candidate.
TEST_F(QuestConfigurationTest, TheCurrentQuestIsTheFirstOpenOneWhenItsStartConditionsHold) {
    struct Case {
        const char* name;
        bool firstDone, secondDone;
        bool firstMayStart;
        const char* expected; // none: ""
    };
    const Case cases[] = {
        {"first open and startable", false, false, true, "A"},
        {"first open, its start fails, second startable", false, false, false, ""},
        {"first done, second without conditions", true, false, false, "B"},
        {"all done", true, true, true, ""},
        {"first started but open stays current", false, false, true, "A"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Completion is kept in the save by id, so the quests made anew below would otherwise
        // inherit it: the fourth case completes both A and B, and the fifth would then find
        // nothing open where it expects A.
        SaveData::current(std::make_shared<SaveData>());
        NPC_AllQuestsConfiguration list;
        std::shared_ptr<QuestCondition> gate;
        if (test.firstMayStart)
            gate = std::make_shared<QuestConditionDummyAlwaysTrue>();
        else
            gate = std::make_shared<QuestConditionDummyAlwaysFalse>();
        // B has no condition of its own. When A is open but may not start, the expected empty
        // result shows that B is not offered in its place.
        list.quests = {Quest("A", gate), Quest("B")};
        if (test.firstDone) list.quests[0]->MarkAsCompleted();
        if (test.secondDone) list.quests[1]->MarkAsCompleted();
        // A is marked as started in every case. It stays the current quest while it is open, yet
        // its start conditions are still asked: in the second case A is started, its gate fails
        // and no quest is current.
        list.quests[0]->MarkAsStarted();
        const std::shared_ptr<QuestConfiguration> current = list.GetCurrentQuest();
        // No current quest comes back as null, which is turned into an empty text here so that one
        // table column covers both outcomes.
        EXPECT_EQ(current ? current->id : "", test.expected);
    }
    NPC_AllQuestsConfiguration empty;
    EXPECT_EQ(empty.GetCurrentQuest(), nullptr);
}

TEST_F(QuestConfigurationTest, OnlyTheFirstRecordOfAnIdCounts) {
    // Two records share the id, and the second says done. The quest still reads as not started,
    // because the search ends at the first match.
    SaveData::current().NPCQuestDataStarted = {{"Q", 0}, {"Q", 1}};
    const std::shared_ptr<QuestConfiguration> quest = Quest("Q");
    EXPECT_FALSE(quest->IsStarted());
    quest->MarkAsStarted();
    EXPECT_TRUE(quest->IsStarted());
    // Marking changes the first matching record in place, so the list keeps its two entries
    // instead of gaining a third.
    ASSERT_EQ(SaveData::current().NPCQuestDataStarted.size(), 2u);
    EXPECT_EQ(SaveData::current().NPCQuestDataStarted[0].IsItDone, 1);

    EXPECT_FALSE(quest->IsCompleted());
    quest->MarkAsCompleted();
    // The second call must find the record made by the first; the size of 1 below shows that
    // repeated marking adds no duplicates.
    quest->MarkAsCompleted();
    ASSERT_EQ(SaveData::current().NPCQuestData.size(), 1u);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_FALSE(Quest("q")->IsCompleted()) << "ids compare case by case";
}

// Conditions stop at the first that fails; a later one is never asked.
TEST_F(QuestConfigurationTest, ConditionsStopAtTheFirstThatFails) {
    // Counts how often it is asked and is always fulfilled. The count lives in the test, which
    // must outlast the condition since only a pointer is kept.
    struct Counting final : QuestCondition {
        int* asked;
        explicit Counting(int* asked) : asked(asked) {}
        bool IsConditionFulfilled() override { return ++*asked, true; }
        std::string_view TypeName() const override { return "Counting"; }
    };
    int asked = 0;
    // The failing condition stands first, so any call that reaches the counter means the check
    // went on after the result was settled.
    std::vector<std::shared_ptr<QuestCondition>> conditions{
        std::make_shared<QuestConditionDummyAlwaysFalse>(), std::make_shared<Counting>(&asked)};
    EXPECT_FALSE(NPC_AllQuestsConfiguration::AreConditionsFulFilled(conditions));
    EXPECT_EQ(asked, 0);
    // With no condition to fail, an empty list is fulfilled; quests without start or completion
    // conditions depend on this.
    EXPECT_TRUE(NPC_AllQuestsConfiguration::AreConditionsFulFilled({}));
    // A switched-off condition is evaluated all the same.
    auto off = std::make_shared<QuestConditionDummyAlwaysFalse>();
    off->enabled = false;
    EXPECT_FALSE(NPC_AllQuestsConfiguration::AreConditionsFulFilled({off}));
}

// An entry frees a slot when one option is held in exactly its amount and none in more.
TEST_F(QuestConfigurationTest, SlotsFreedByTheHandOver) {
    struct Case {
        const char* name;
        int heldA, heldB; // 0: no stack
        int amount;
        int expected;
    };
    // With amount 2, two of A free one slot, but five of B beside them bring the result to 0,
    // since one option held in excess rules the entry out. Too small a stack does no such harm:
    // one of A and two of B still give 1.
    const Case cases[] = {
        {"A held exactly", 2, 0, 2, 1},       {"A held exactly, B held more", 2, 5, 2, 0},
        {"A held less", 1, 0, 2, 0},          {"A held more", 3, 0, 2, 0},
        {"A less, B exactly", 1, 2, 2, 1},    {"nothing held", 0, 0, 2, 0},
        {"amount 0 counts as 1", 1, 0, 0, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ItemsInventory held;
        // A count of zero adds no stack at all, so "not held" is tested as a missing entry and not
        // as an entry with quantity 0.
        if (test.heldA) held.AddItem(a, test.heldA, false, false);
        if (test.heldB) held.AddItem(b, test.heldB, false, false);
        QuestConfiguration quest;
        // The empty option between A and B has to be passed over; stopping at it would lose the
        // case where only B is held exactly.
        quest.giveItemsConfiguration.itemsToGive.push_back({{a, nullptr, b}, test.amount});
        EXPECT_EQ(quest.NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(held), test.expected);
    }
    QuestConfiguration none;
    EXPECT_EQ(none.NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(bag), 0);
}

TEST_F(QuestConfigurationTest, AmountsOfNoneOrLessCountAsOneAndAreWrittenBack) {
    for (int authored : {0, -3}) {
        QuestGiveItemData entry{{a}, authored};
        // The call corrects the field as well as returning the value: 0 and -3 both leave 1 in the
        // entry. The field is therefore checked after the call, and reading it directly beforehand
        // would still give the authored number.
        EXPECT_EQ(entry.Amount(), 1);
        EXPECT_EQ(entry.amount, 1);
        EXPECT_TRUE(entry.HasRequiredItemFromOptions(a.get(), 1));
        // B is not among the options, so even five of it do not satisfy the entry.
        EXPECT_FALSE(entry.HasRequiredItemFromOptions(b.get(), 5));
        QuestConditionHasItemInBag has;
        has.item = a;
        has.requiredCount = authored;
        // The bag condition treats its count in the same way, writing the 1 back into its field.
        EXPECT_EQ(has.RequiredCount(), 1);
        EXPECT_EQ(has.requiredCount, 1);
    }
    QuestConfiguration quest;
    // Only the middle entry names an item: the first has just an empty option and the last has
    // none. One entry with an item is enough for the quest to require giving.
    quest.giveItemsConfiguration.itemsToGive = {{{nullptr}, 1}, {{nullptr, a}, 1}, {{}, 2}};
    EXPECT_EQ(quest.NumberOfItemsRequiredToGive(), 1) << "entries without an item ask for nothing";
    EXPECT_TRUE(quest.DoesQuestRequireGiveItems());
}

// One single stack must hold the count; several stacks are not added up.
TEST_F(QuestConfigurationTest, HasItemInBagLooksAtOneStackAtATime) {
    ItemsInventory chest;
    // The cap of three keeps a stack in this chest below the five asked for, while the second bag
    // with its default cap takes all five in one stack.
    chest.MaxQntPerObject = 3;
    QuestConditionHasItemInBag has;
    has.item = a;
    has.requiredCount = 5;
    chest.AddItem(a, 3, false, false);
    EXPECT_FALSE(has.IsFulfilledBy(chest));
    ItemsInventory big;
    big.AddItem(a, 5, false, false);
    EXPECT_TRUE(has.IsFulfilledBy(big));
    has.item = b;
    EXPECT_FALSE(has.IsFulfilledBy(big));
}

TEST_F(QuestConfigurationTest, RewardItemsCountEnabledItemActionsNotItemsNorOutfits) {
    QuestConfiguration quest;
    auto many = std::make_shared<QuestActionEarnItem>();
    many->count = 5;
    auto off = std::make_shared<QuestActionEarnItem>();
    off->enabled = false;
    // Two of the five count. The action worth five items counts once, the switched-off one not at
    // all, and the outfit and the dialogue are not item rewards.
    quest.onCompletedActions = {many, std::make_shared<QuestActionEarnItem>(), off,
                                std::make_shared<QuestActionEarnClothes>(),
                                std::make_shared<QuestActionShowDialogue>()};
    EXPECT_EQ(quest.NumberOfRewardItems(), 2);
}

// Save fields are reached by their declared names, and only the integer ones.
TEST_F(QuestConfigurationTest, SaveValuesAreReadOnlyFromTheIntegerFieldsByName) {
    SaveData& save = SaveData::current();
    save.currentChapter = 3;
    save.zadHouseUnlocked = 1;
    struct Case {
        const char* name;
        int compare;
        bool expected;
    };
    // The names that cannot be reached as integers are mostly compared with 0, so a lookup that
    // fell back to zero would wrongly fulfil the condition. A failed lookup has to make the
    // condition false whatever value it is compared with.
    const Case cases[] = {
        {"currentChapter", 3, true},   {"currentChapter", 1, false},
        {"zadHouseUnlocked", 1, true}, {"CurrentChapter", 3, false}, // names compare exactly
        {"version", 0, false},                                       // a text field is not reachable
        {"NPCQuestData", 0, false},                                  // nor a list
        {"noSuchField", 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QuestConditionGetSaveDataValue condition;
        condition.propertyName = test.name;
        condition.compareValue = test.compare;
        EXPECT_EQ(condition.IsConditionFulfilled(), test.expected);
    }
    QuestConditionGetSaveDataValue unknown;
    unknown.propertyName = "noSuchField";
    // A bad field name can be found without evaluating the condition: the problem text is filled
    // for an unknown name and empty for a usable one. The reader test below expects such a line to
    // be reported.
    EXPECT_NE(unknown.ContentProblem(), "");
    unknown.propertyName = "HeartsCollected";
    EXPECT_EQ(unknown.ContentProblem(), "");
}

// Adds what the reader needs to turn item ids and sprite names into objects. The save of the base
// fixture is still set up and dropped around each test.
class QuestContentTest : public QuestConfigurationTest {
protected:
    // Ids 1 and 2 give the fixture's items and any other id gives null, which is how a test names
    // an item that does not exist. Both lookups capture the fixture, so the links must not outlive
    // it.
    QuestContentReader::Links Links() {
        QuestContentReader::Links links;
        links.item = [this](int id) { return id == 1 ? a : id == 2 ? b : nullptr; };
        links.sprite = [this](const std::string& name) {
            // A reference into the map, so the sprite made below is stored under its name. The
            // same name later returns the same sprite, and no name is ever missing.
            auto& made = sprites[name];
            if (!made) {
                made = std::make_shared<engine::Sprite>();
                made->name = name;
            }
            return made;
        };
        return links;
    }
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

// Each line is a key followed by its values, and the lines after a list or quest line belong to
// it. "give 1|2 3" asks for three of item 1 or item 2. SECOND points back to FIRST by id, which
// the reader must turn into the quest object itself.
constexpr const char* TwoQuests = R"(# a list of two
list NPC_TEST_01
quest FIRST
questType SilverStar
forceNotFullBagToComplete true
give 1|2 3
startQuestConditions QuestConditionChapterNumber requiredChapter=2
completeQuestConditions QuestConditionHasItemInBag item=2 requiredCount=4
startQuestActions QuestActionShowDialogue bubbleSprite=Talk.Bone displayName=NPC_TEST_01 dialogueKey=Ask dialogEmotion=Thanks
onCompletedActions QuestActionEarnItem item=1 count=2
onCompletedActions QuestActionWaitForSeconds waitTime=0 enabled=false
onCancelledActions QuestActionChangeNPCBehaviour npcKey=NPC_TEST_01 newSetIndex=2 setRandom=true
quest SECOND
startQuestConditions QuestConditionIsOtherQuestCompleted otherQuest=FIRST
startQuestConditions QuestConditionGetSaveDataValue propertyName=currentChapter compareValue=1
)";

// What is read keeps the concrete type of every condition and action, and its values; written
// back and read again, it is the same.
TEST_F(QuestContentTest, QuestsReadBackWithTheirTypesAndValues) {
    QuestContentReader first;
    first.Read(TwoQuests, Links());
    EXPECT_EQ(first.problems, 0);
    ASSERT_EQ(first.lists.size(), 1u);
    const std::shared_ptr<NPC_AllQuestsConfiguration> list = first.List("NPC_TEST_01");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->quests.size(), 2u);
    const QuestConfiguration& quest = *list->quests[0];
    EXPECT_EQ(quest.questType, Enums::TypeOfQuestImage::SilverStar);
    EXPECT_TRUE(quest.forceNotFullBagToComplete);
    ASSERT_EQ(quest.giveItemsConfiguration.itemsToGive.size(), 1u);
    EXPECT_EQ(quest.giveItemsConfiguration.itemsToGive[0].options,
              (std::vector<std::shared_ptr<ItemData>>{a, b}));
    EXPECT_EQ(quest.giveItemsConfiguration.itemsToGive[0].amount, 3);
    // The lists hold base pointers, so the casts prove that the concrete type was made; the base
    // type alone would lose values such as requiredChapter.
    auto* chapter = dynamic_cast<QuestConditionChapterNumber*>(quest.startQuestConditions.at(0).get());
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->requiredChapter, 2);
    auto* has = dynamic_cast<QuestConditionHasItemInBag*>(quest.completeQuestConditions.at(0).get());
    ASSERT_TRUE(has);
    EXPECT_EQ(has->item, b);
    auto* line = dynamic_cast<QuestActionShowDialogue*>(quest.startQuestActions.at(0).get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->bubbleSprite->name, "Talk.Bone");
    // The text names no head sprite, so the field keeps its null default and no sprite is made for
    // it.
    EXPECT_EQ(line->headSprite, nullptr);
    EXPECT_EQ(line->dialogueKey, "Ask");
    EXPECT_EQ(line->dialogEmotion, EmotionGraphics::EmotionType::Thanks);
    ASSERT_EQ(quest.onCompletedActions.size(), 2u);
    EXPECT_FALSE(quest.onCompletedActions[1]->Enabled());
    auto* after =
        dynamic_cast<QuestConditionIsOtherQuestCompleted*>(list->quests[1]->startQuestConditions.at(0).get());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->otherQuest, list->quests[0]) << "a quest named by id is the quest read";

    // The written text, and not the text above, is the reference for the second round, since the
    // comment line and the layout of the source need not come back. Read and written once more, it
    // must match character for character, which would catch a value that the writer puts out but
    // the reader drops.
    const std::string written = QuestContentWriter::Write(first.lists);
    QuestContentReader second;
    second.Read(written, Links());
    EXPECT_EQ(second.problems, 0);
    EXPECT_EQ(QuestContentWriter::Write(second.lists), written);
    const QuestConfiguration& again = *second.Quest("FIRST");
    for (std::size_t i = 0; i < quest.onCompletedActions.size(); ++i)
        EXPECT_EQ(again.onCompletedActions[i]->TypeName(), quest.onCompletedActions[i]->TypeName());
}

// Every type the game knows is made by its name, and reads back as itself.
TEST_F(QuestContentTest, EveryConditionAndActionTypeIsMadeByItsName) {
    // One list and one quest hold a line for every known type, each with the bare name, so the
    // types are read with their default values.
    std::string text = "list L\nquest Q\n";
    for (std::string_view name : QuestFunctionTypes::ConditionNames()) {
        ASSERT_TRUE(QuestFunctionTypes::MakeCondition(name)) << name;
        // The name used to make an object must be the name it reports. The two lists and TypeName
        // have to change together, or written content could not be read back.
        EXPECT_EQ(QuestFunctionTypes::MakeCondition(name)->TypeName(), name);
        text += "startQuestConditions " + std::string(name) + "\n";
    }
    for (std::string_view name : QuestFunctionTypes::ActionNames()) {
        ASSERT_TRUE(QuestFunctionTypes::MakeAction(name)) << name;
        EXPECT_EQ(QuestFunctionTypes::MakeAction(name)->TypeName(), name);
        text += "onCompletedActions " + std::string(name) + "\n";
    }
    // The totals are fixed on purpose of this check: a type added to or dropped from the name
    // lists fails here until the number is changed, and the 15 actions are counted again after the
    // second read.
    EXPECT_EQ(QuestFunctionTypes::ConditionNames().size(), 7u);
    EXPECT_EQ(QuestFunctionTypes::ActionNames().size(), 15u);
    QuestContentReader reader;
    reader.Read(text, Links());
    const std::string written = QuestContentWriter::Write(reader.lists);
    QuestContentReader again;
    again.Read(written, Links());
    // Equal text after another round shows that defaults survive too, also for types that no other
    // test here fills with values.
    EXPECT_EQ(QuestContentWriter::Write(again.lists), written);
    EXPECT_EQ(again.Quest("Q")->onCompletedActions.size(), 15u);
}

// Bad lines are reported with their number and skipped; what could be read stays.
TEST_F(QuestContentTest, LinesThatCannotBeUsedAreReportedAndSkipped) {
    // Collects the log messages of one read, so that the reported line number can be checked as
    // text.
    struct Capture final : engine::LogSink {
        std::vector<std::string> lines;
        void Write(const engine::LogEntry& entry) override { lines.push_back(entry.message); }
    } capture;
    engine::Log::AddSink(&capture);
    QuestContentReader reader;
    reader.Read("quest ORPHAN\n"
                "list L\n"
                "quest Q\n"
                "startQuestConditions QuestConditionNoSuchThing\n"
                "startQuestConditions QuestConditionChapterNumber requiredChapter=two\n"
                "startQuestConditions QuestConditionGetSaveDataValue propertyName=notAField compareValue=1\n"
                "onCompletedActions QuestActionEarnItem item=99 count=2 colour=red\n"
                "give 1 lots\n"
                "startQuestConditions QuestConditionIsOtherQuestCompleted otherQuest=NOWHERE\n"
                "nonsense here\n",
                Links(), "test.txt");
    // The log was given the address of a local object. It is taken out before the first ASSERT,
    // because an ASSERT returns from the test at once and would leave the log with a pointer to a
    // dead sink.
    engine::Log::RemoveSink(&capture);
    // The ten are the quest before any list, the unknown condition, the chapter "two", the unknown
    // save field, item 99 and the colour on one line, the amount "lots", NOWHERE twice, and the
    // last line.
    EXPECT_EQ(reader.problems, 10) << "the quest named nowhere counts twice: unknown, then missing";
    const std::shared_ptr<QuestConfiguration> quest = reader.Quest("Q");
    ASSERT_TRUE(quest);
    // Kept are the chapter, the save value and the other-quest condition. A known type stays in
    // the quest even when its values are bad, so code that uses a quest can meet conditions with
    // defaults or empty references.
    EXPECT_EQ(quest->startQuestConditions.size(), 3u) << "the unknown type is skipped, the others kept";
    auto* chapter = dynamic_cast<QuestConditionChapterNumber*>(quest->startQuestConditions[0].get());
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->requiredChapter, 0) << "a bad value keeps its default";
    auto* reward = dynamic_cast<QuestActionEarnItem*>(quest->onCompletedActions.at(0).get());
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->item, nullptr);
    // The unknown item on the same line does not stop the rest from being read: count=2 arrives
    // although the item is null.
    EXPECT_EQ(reward->count, 2);
    bool numbered = false;
    // Lines are counted from one: ORPHAN is 1, the list 2, Q 3, and the unknown condition 4. The
    // source name given to Read stands in front of the number.
    for (const std::string& line : capture.lines)
        numbered = numbered || line.find("test.txt line 4") != std::string::npos;
    EXPECT_TRUE(numbered);
}

} // namespace
