#pragma once
#include "quests/config/QuestCondition.h"
#include <string>

class SaveData;

// Holds when the save's integer field of that declared name holds exactly the value. Names are
// looked up only among the save record's integer fields; any other name never holds.
class QuestConditionGetSaveDataValue final : public QuestCondition {
public:
    std::string propertyName;
    int compareValue = 0;

    bool IsConditionFulfilled() override;
    std::string_view TypeName() const override { return "QuestConditionGetSaveDataValue"; }
    void VisitFields(QuestFieldVisitor& fields) override;
    std::string ContentProblem() const override;

    // The integer field of that name in the record; none when the record has no such field.
    static const int* IntegerField(const SaveData& record, const std::string& name);
};
