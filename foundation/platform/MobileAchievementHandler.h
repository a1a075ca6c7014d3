#pragma once
#include "engine/core/Event.h"
#include "foundation/platform/IAchievementsHandler.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class IGameServices;
struct AuthStatusChange;
} // namespace engine

// The installed back-end: reports an achievement as 100 % complete to the platform's game service
// unless the service already lists it as completed. Unlocks that cannot be reported (signed out, the
// list or the report failed) wait in memory and are reported after the next successful sign-in.
class MobileAchievementHandler final : public IAchievementsHandler {
public:
    MobileAchievementHandler();
    ~MobileAchievementHandler() override;

    bool IsUnlocked(const std::string& id) override;
    void Unlock(const std::string& id) override;
    void ResetAll() override {}
    void DoProgress(const std::string&, int) override {}
    void DoProgress(const std::string&, float) override {}

    const std::vector<std::string>& PendingUnlocks() const { return pending; }

private:
    void ListenToSignIn(engine::IGameServices& services);
    void OnAuthStatusChanged(const engine::AuthStatusChange& change);
    void Submit(const std::string& id);
    void KeepPending(const std::string& id);
    void DropPending(const std::string& id);

    std::vector<std::string> pending; // in unlock order, each id once
    engine::Subscription authChanged;
    const engine::IGameServices* listenedTo = nullptr;
    // Answers of the service come on later frames; they check this before touching the handler.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
