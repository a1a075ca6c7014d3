#include "quests/conditions/QuestConditionGetSaveDataValue.h"
#include "engine/core/Log.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"
#include <string_view>

namespace {

// Walks the record's declared fields and keeps only the integer one asked for; lists, texts and
// other kinds of field are never reachable by name.
struct IntegerFieldFinder {
    std::string_view wanted;
    const int* found = nullptr;

    void Field(std::string_view name, const int& value) {
        if (!found && name == wanted) found = &value;
    }
    template <class T> void Field(std::string_view, const T&) {}
    void Skip(std::string_view) {}
};

} // namespace

const int* QuestConditionGetSaveDataValue::IntegerField(const SaveData& record, const std::string& name) {
    IntegerFieldFinder finder{name};
    // The visitor only reads: the walk takes the record by reference but changes nothing.
    const_cast<SaveData&>(record).VisitFields(finder);
    return finder.found;
}

bool QuestConditionGetSaveDataValue::IsConditionFulfilled() {
    const int* field = IntegerField(SaveData::current(), propertyName);
    if (!field) {
        engine::Log::Warning("QuestConditionGetSaveDataValue: the save has no integer field \"" +
                             propertyName + "\"; the condition does not hold");
        return false;
    }
    return *field == compareValue;
}

void QuestConditionGetSaveDataValue::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("propertyName", propertyName);
    fields.Field("compareValue", compareValue);
}

std::string QuestConditionGetSaveDataValue::ContentProblem() const {
    const SaveData blank;
    if (IntegerField(blank, propertyName)) return {};
    return "the save has no integer field \"" + propertyName + "\"";
}
