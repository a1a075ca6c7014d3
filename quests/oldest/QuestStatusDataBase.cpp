/*
 * Builds one status per quest id on the first lookup and answers questions of completion from that
 * map. When a status completes, its event is passed on as QuestStatusChanged with the quest's id.
 * Constraints go through the same lookups, so asking about them can also start the build.
 */
#include "quests/oldest/QuestStatusDataBase.h"
#include "quests/oldest/QuestData.h"

void QuestStatusDataBase::VerifyDatabase() const {
    if (isDatabaseCreated) return;
    isDatabaseCreated = true;
    // The handler calls a non-const method, while this method is const so that const lookups can
    // start the build.
    auto* self = const_cast<QuestStatusDataBase*>(this);
    for (const std::shared_ptr<QuestData>& quest : quests) {
        // Of two records with one id the first keeps the status, just as GetQuest returns the
        // first.
        if (!quest || questStatuses.count(quest->id) != 0) continue;
        auto status = std::make_unique<QuestStatus>(quest);
        relays.push_back(
            status->QuestCompleted.Subscribe([self](QuestStatus& done) { self->OnQuestCompleted(done); }));
        questStatuses.emplace(quest->id, std::move(status));
    }
}

bool QuestStatusDataBase::GetQuestStatus(const std::string& id) const {
    const QuestStatus* status = GetQuestWithStatus(id);
    // An unknown id counts as not done, so a constraint naming one isn't met.
    return status && status->IsCompleted();
}

QuestStatus* QuestStatusDataBase::GetQuestWithStatus(const std::string& id) const {
    VerifyDatabase();
    auto it = questStatuses.find(id);
    return it == questStatuses.end() ? nullptr : it->second.get();
}

std::shared_ptr<QuestData> QuestStatusDataBase::GetQuest(const std::string& id) const {
    VerifyDatabase();
    for (const std::shared_ptr<QuestData>& quest : quests)
        if (quest && quest->id == id) return quest;
    return nullptr;
}

void QuestStatusDataBase::OnQuestCompleted(QuestStatus& status) {
    if (status.quest) QuestStatusChanged.Invoke(status.quest->id);
}

bool QuestStatusDataBase::ConstraintsMet(const QuestData& quest) const {
    for (const std::string& id : quest.constraints)
        if (!GetQuestStatus(id)) return false;
    return true;
}

void QuestStatusDataBase::ResetRuntimeState() {
    // Statuses live for the run of the application, not for a slot: nothing to clear.
}
