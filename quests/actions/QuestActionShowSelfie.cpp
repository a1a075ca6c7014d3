#include "quests/actions/QuestActionShowSelfie.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionShowSelfie::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("selfieIndex", selfieIndex);
}

engine::Routine QuestActionShowSelfie::ActionRoutine() {
    for (SelfiesSaveData& record : SaveData::current().SelfiesSaveData)
        if (record.id == selfieIndex) record.isUnlocked = 1;
    if (GameController* hub = GameController::Instance()) hub->CheckSelfies();
    co_await engine::NextFrame{};
}
