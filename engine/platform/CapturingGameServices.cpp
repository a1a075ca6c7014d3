/*
 * Plays a game service whose answers follow the public flags. Each request is recorded at once,
 * while its answer is passed to Later, so it reaches the caller on a later frame.
 */
#include "engine/platform/CapturingGameServices.h"
#include <algorithm>

namespace engine {

void CapturingGameServices::StartSignIn() {
    ++signInRequests;
    Later([this] {
        // The flags are read when the answer is due, so a change made after the request still
        // counts.
        if (available && signInSucceeds) {
            signedIn = true;
            AuthStatusChanged.Invoke({AuthStatus::SignedIn, localPlayer, ""});
        } else {
            signedIn = false;
            AuthStatusChanged.Invoke({AuthStatus::SignedOut, "", errorText});
        }
    });
}

void CapturingGameServices::LoadAchievements(std::function<void(const AchievementsAnswer&)> done) {
    ++loadRequests;
    // The answer is settled and the list copied now; reports delivered in the meantime do not show
    // in it.
    AchievementsAnswer answer;
    if (!IsSignedIn())
        answer.error = "not signed in";
    else if (failLoad)
        answer.error = errorText;
    else {
        answer.success = true;
        answer.achievements = achievements;
    }
    Later([done = std::move(done), answer = std::move(answer)] {
        if (done) done(answer);
    });
}

void CapturingGameServices::ReportProgress(std::string_view id, double percent,
                                           std::function<void(const ReportAnswer&)> done) {
    reports.push_back({std::string(id), percent});
    ReportAnswer answer;
    if (!IsSignedIn())
        answer.error = "not signed in";
    else if (failReport)
        answer.error = errorText;
    else
        answer.success = true;
    // The outcome is fixed already, but the list changes only on delivery, where an unknown id
    // gets a new entry.
    Later([this, done = std::move(done), answer, name = std::string(id), percent] {
        if (answer.success) {
            auto it = std::find_if(achievements.begin(), achievements.end(),
                                   [&](const AchievementState& a) { return a.id == name; });
            if (it == achievements.end())
                it = achievements.insert(achievements.end(), AchievementState{name});
            // A report never lowers progress: 60 followed by 40 stays 60, and a completed
            // achievement stays completed.
            it->percent = std::max(it->percent, percent);
            it->completed = it->completed || it->percent >= 100.0;
        }
        if (done) done(answer);
    });
}

} // namespace engine
