#pragma once
#include <memory>
#include <string_view>
#include <vector>

class QuestAction;
class QuestCondition;

// Every concrete condition and action by the name the content gives it.
class QuestFunctionTypes {
public:
    static std::shared_ptr<QuestCondition> MakeCondition(std::string_view typeName);
    static std::shared_ptr<QuestAction> MakeAction(std::string_view typeName);
    static std::vector<std::string_view> ConditionNames();
    static std::vector<std::string_view> ActionNames();
};
