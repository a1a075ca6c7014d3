/*
 * Creates conditions and actions from the type names used in quest text. Two tables, one for each
 * kind, pair a name with a function that makes the object; the public methods pick a table and
 * pass it to the shared lookup or listing template. A new concrete type can be made by name here
 * once it has an entry in its table.
 */
#include "quests/config/QuestFunctionTypes.h"
#include "quests/actions/QuestActionCallCoronyaEvent.h"
#include "quests/actions/QuestActionCallWorldEvent.h"
#include "quests/actions/QuestActionChangeNPCBehaviour.h"
#include "quests/actions/QuestActionChangeNPCIdeology.h"
#include "quests/actions/QuestActionEarnClothes.h"
#include "quests/actions/QuestActionEarnCoins.h"
#include "quests/actions/QuestActionEarnHearts.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/actions/QuestActionShowDialogue.h"
#include "quests/actions/QuestActionShowEmotion.h"
#include "quests/actions/QuestActionShowSelfie.h"
#include "quests/actions/QuestActionShowSideStory.h"
#include "quests/actions/QuestActionUnlockTowerIndex.h"
#include "quests/actions/QuestActionWaitForSeconds.h"
#include "quests/actions/QuestActionZadEmotion.h"
#include "quests/conditions/QuestConditionChapterNumber.h"
#include "quests/conditions/QuestConditionDummyAlwaysFalse.h"
#include "quests/conditions/QuestConditionDummyAlwaysTrue.h"
#include "quests/conditions/QuestConditionGetSaveDataValue.h"
#include "quests/conditions/QuestConditionHasItemInBag.h"
#include "quests/conditions/QuestConditionIsOtherQuestCompleted.h"
#include "quests/conditions/QuestConditionIsOtherQuestStarted.h"
#include <functional>
#include <utility>

namespace {

// The name is a view, so it must point at text that outlives the table; the string literals used
// below do.
template <class Base> using Maker = std::pair<std::string_view, std::function<std::shared_ptr<Base>()>>;

// Builds one table row. T must be default constructible and derive from Base, since the new object
// is returned as a shared_ptr to Base. The name is passed separately from T, so nothing checks
// that the two agree; it has to equal what T's TypeName() returns, because the writer puts that on
// the line.
template <class T, class Base> Maker<Base> Entry(std::string_view name) {
    return {name, [] { return std::make_shared<T>(); }};
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Conditions and actions have separate tables, so an action's name is not found here.
const std::vector<Maker<QuestCondition>>& Conditions() {
    static const std::vector<Maker<QuestCondition>> makers = {
        Entry<QuestConditionChapterNumber, QuestCondition>("QuestConditionChapterNumber"),
        Entry<QuestConditionDummyAlwaysFalse, QuestCondition>("QuestConditionDummyAlwaysFalse"),
        Entry<QuestConditionDummyAlwaysTrue, QuestCondition>("QuestConditionDummyAlwaysTrue"),
        Entry<QuestConditionGetSaveDataValue, QuestCondition>("QuestConditionGetSaveDataValue"),
        Entry<QuestConditionHasItemInBag, QuestCondition>("QuestConditionHasItemInBag"),
        Entry<QuestConditionIsOtherQuestCompleted, QuestCondition>("QuestConditionIsOtherQuestCompleted"),
        Entry<QuestConditionIsOtherQuestStarted, QuestCondition>("QuestConditionIsOtherQuestStarted"),
    };
    return makers;
}

// Works as Conditions() does, for actions. The row order is also the order ActionNames() returns.
const std::vector<Maker<QuestAction>>& Actions() {
    static const std::vector<Maker<QuestAction>> makers = {
        Entry<QuestActionCallCoronyaEvent, QuestAction>("QuestActionCallCoronyaEvent"),
        Entry<QuestActionCallWorldEvent, QuestAction>("QuestActionCallWorldEvent"),
        Entry<QuestActionChangeNPCBehaviour, QuestAction>("QuestActionChangeNPCBehaviour"),
        Entry<QuestActionChangeNPCIdeology, QuestAction>("QuestActionChangeNPCIdeology"),
        Entry<QuestActionEarnClothes, QuestAction>("QuestActionEarnClothes"),
        Entry<QuestActionEarnCoins, QuestAction>("QuestActionEarnCoins"),
        Entry<QuestActionEarnHearts, QuestAction>("QuestActionEarnHearts"),
        Entry<QuestActionEarnItem, QuestAction>("QuestActionEarnItem"),
        Entry<QuestActionShowDialogue, QuestAction>("QuestActionShowDialogue"),
        Entry<QuestActionShowEmotion, QuestAction>("QuestActionShowEmotion"),
        Entry<QuestActionShowSelfie, QuestAction>("QuestActionShowSelfie"),
        Entry<QuestActionShowSideStory, QuestAction>("QuestActionShowSideStory"),
        Entry<QuestActionUnlockTowerIndex, QuestAction>("QuestActionUnlockTowerIndex"),
        Entry<QuestActionWaitForSeconds, QuestAction>("QuestActionWaitForSeconds"),
        Entry<QuestActionZadEmotion, QuestAction>("QuestActionZadEmotion"),
    };
    return makers;
}

// Tries the rows in order and needs an exact match, including case. Each successful call makes a
// new object, so two lines with the same type name do not share one; an unknown name gives null.
template <class Base>
std::shared_ptr<Base> Make(const std::vector<Maker<Base>>& makers, std::string_view name) {
    for (const Maker<Base>& maker : makers)
        if (maker.first == name) return maker.second();
    return nullptr;
}

// The views point at the literals in the table, so they stay valid after the returned vector is
// gone.
template <class Base> std::vector<std::string_view> Names(const std::vector<Maker<Base>>& makers) {
    std::vector<std::string_view> names;
    for (const Maker<Base>& maker : makers)
        names.push_back(maker.first);
    return names;
}

} // namespace

// Null when the name is not a condition's, as for "QuestActionEarnCoins"; the caller must check.
std::shared_ptr<QuestCondition> QuestFunctionTypes::MakeCondition(std::string_view typeName) {
    return Make(Conditions(), typeName);
}

// Null when the name is not an action's.
std::shared_ptr<QuestAction> QuestFunctionTypes::MakeAction(std::string_view typeName) {
    return Make(Actions(), typeName);
}

std::vector<std::string_view> QuestFunctionTypes::ConditionNames() {
    return Names(Conditions());
}

std::vector<std::string_view> QuestFunctionTypes::ActionNames() {
    return Names(Actions());
}
