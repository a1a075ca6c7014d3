#pragma once
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "quests/oldest/QuestStatus.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

class QuestData;

// The request records of the game with their run-time statuses, made on first use.
class QuestStatusDataBase final : public engine::DataAsset {
public:
    engine::Event<const std::string&> QuestStatusChanged;
    std::vector<std::shared_ptr<QuestData>> quests;

    void VerifyDatabase() const;
    bool GetQuestStatus(const std::string& id) const;
    QuestStatus* GetQuestWithStatus(const std::string& id) const;
    std::shared_ptr<QuestData> GetQuest(const std::string& id) const;
    void OnQuestCompleted(QuestStatus& status);
    // Every constraint of the record completed here (none gives true).
    bool ConstraintsMet(const QuestData& quest) const;
    bool IsDatabaseCreated() const { return isDatabaseCreated; }

    void ResetRuntimeState() override;

private:
    mutable std::map<std::string, std::unique_ptr<QuestStatus>> questStatuses;
    mutable std::vector<engine::Subscription> relays;
    mutable bool isDatabaseCreated = false;
};
