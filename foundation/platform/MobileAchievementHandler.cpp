/*
 * Reports unlocks to the installed game service in two asynchronous steps: load the achievement
 * list, then report progress if the id is not completed yet. Ids that cannot be reported go to
 * pending, and a sign-in event submits them again. Each answer callback holds a weak reference to
 * alive, which expires with the handler.
 */
#include "foundation/platform/MobileAchievementHandler.h"
#include "engine/core/Log.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/IGameServices.h"
#include <algorithm>

MobileAchievementHandler::MobileAchievementHandler() = default;

MobileAchievementHandler::~MobileAchievementHandler() = default;

bool MobileAchievementHandler::IsUnlocked(const std::string& /*id*/) {
    return engine::GameServices::Installed().IsSignedIn();
}

void MobileAchievementHandler::Unlock(const std::string& id) {
    engine::IGameServices& services = engine::GameServices::Installed();
    // Subscribing comes before the sign-in test, so that an id kept below is picked up by a later
    // sign-in.
    ListenToSignIn(services);
    if (!services.IsSignedIn()) {
        KeepPending(id);
        return;
    }
    Submit(id);
}

void MobileAchievementHandler::ListenToSignIn(engine::IGameServices& services) {
    // Repeated unlocks reuse one subscription; a different service object or a lost connection
    // leads to a new one.
    if (listenedTo == &services && authChanged.IsConnected()) return;
    listenedTo = &services;
    authChanged = services.AuthStatusChanged.Subscribe(
        [this](const engine::AuthStatusChange& change) { OnAuthStatusChanged(change); });
}

void MobileAchievementHandler::OnAuthStatusChanged(const engine::AuthStatusChange& change) {
    if (!change.error.empty() || change.status != engine::AuthStatus::SignedIn) return;
    std::vector<std::string> waiting;
    // The list is emptied before submitting, so ids that fail again collect in pending and not in
    // the vector being walked.
    waiting.swap(pending);
    for (const std::string& id : waiting)
        Submit(id);
}

void MobileAchievementHandler::Submit(const std::string& id) {
    std::weak_ptr<bool> handlerAlive = alive;
    engine::GameServices::Installed().LoadAchievements([this, handlerAlive,
                                                        id](const engine::AchievementsAnswer& list) {
        // Once the handler is gone the captured this dangles, so nothing of it may be used before
        // this check.
        if (handlerAlive.expired()) return;
        if (!list.success) {
            KeepPending(id);
            return;
        }
        const bool completed =
            std::any_of(list.achievements.begin(), list.achievements.end(),
                        [&](const engine::AchievementState& a) { return a.id == id && a.completed; });
        if (completed) {
            // The id may have been queued by another attempt in the meantime; it no longer needs a
            // retry.
            DropPending(id);
            return;
        }
        engine::GameServices::Installed().ReportProgress(
            id, 100.0, [this, handlerAlive, id](const engine::ReportAnswer& answer) {
                if (answer.success) {
                    // Logging uses no member, so it is done even when the handler no longer
                    // exists.
                    engine::Log::Info("Request to submit progress finished successfully.");
                    if (!handlerAlive.expired()) DropPending(id);
                    return;
                }
                engine::Log::Warning("Request to submit progress failed with error. Error: " + answer.error);
                if (!handlerAlive.expired()) KeepPending(id);
            });
    });
}

void MobileAchievementHandler::KeepPending(const std::string& id) {
    // Unlocking the same achievement twice while signed out leaves one entry, at its first
    // position.
    if (std::find(pending.begin(), pending.end(), id) == pending.end()) pending.push_back(id);
}

void MobileAchievementHandler::DropPending(const std::string& id) {
    std::erase(pending, id);
}
