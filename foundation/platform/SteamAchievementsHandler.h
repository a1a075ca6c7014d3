#pragma once
#include "foundation/platform/IAchievementsHandler.h"

// A desktop stand-in that only logs unlocks; never installed.
class SteamAchievementsHandler final : public IAchievementsHandler {
public:
    bool IsUnlocked(const std::string&) override { return false; }
    void Unlock(const std::string& id) override;
    void ResetAll() override {}
    void DoProgress(const std::string&, int) override {}
    void DoProgress(const std::string&, float) override {}
};
