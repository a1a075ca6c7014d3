#pragma once
#include "foundation/platform/IAchievementsHandler.h"

// A back-end that keeps unlocks in the key-value store under "Dummy_" + id. The game never installs
// it, so it writes no achievement keys unless someone installs it on purpose.
class DummyAchievementHandler final : public IAchievementsHandler {
public:
    DummyAchievementHandler();

    bool IsUnlocked(const std::string& id) override;
    void Unlock(const std::string& id) override;
    void ResetAll() override;
    void DoProgress(const std::string& id, int value) override;
    void DoProgress(const std::string& id, float value) override;
};
