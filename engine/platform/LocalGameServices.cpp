/*
 * Plays the part of a platform game service with a local JSON file. Each load or report reads the
 * file afresh, and a report merges one achievement into the list and writes everything back.
 * Outcomes are settled during the call but delivered through Later(), so callers get their answer
 * the same way on success and on failure. Loading and reporting need a completed sign-in.
 */
#include "engine/platform/LocalGameServices.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRecord.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The names given to Field() are the keys in the file; changing one would stop existing files from
// matching.
struct StoredAchievement {
    std::string id;
    double percent = 0.0;
    bool completed = false;
    template <class V> void VisitFields(V& v) {
        v.Field("id", id);
        v.Field("percent", percent);
        v.Field("completed", completed);
    }
};

struct AchievementsFile {
    std::vector<StoredAchievement> achievements;
    template <class V> void VisitFields(V& v) { v.Field("achievements", achievements); }
};

constexpr const char* kDamaged = "the achievements file is damaged";

} // namespace

std::optional<std::vector<AchievementState>> LocalGameServices::ReadFile() const {
    std::vector<AchievementState> list;
    ReadFailure failure = ReadFailure::None;
    std::optional<std::string> text = DataFolder::ReadText(kFileName, kMaxFileBytes, &failure);
    // No file yet simply means no achievements. Other read failures give nullopt, which callers
    // must keep apart from an empty list, or a report would write over the unreadable file.
    if (!text && failure == ReadFailure::Missing) return list;
    AchievementsFile file;
    if (!text || !JsonRecords::Read(*text, file)) {
        Log::Error(std::string("The local achievements file \"") + kFileName +
                   "\" cannot be read; it is left as it is");
        return std::nullopt;
    }
    // Entries without an id are skipped here, and so are gone from the file after the next
    // successful report.
    for (const StoredAchievement& a : file.achievements)
        if (!a.id.empty()) list.push_back({a.id, a.completed, a.percent});
    return list;
}

void LocalGameServices::StartSignIn() {
    // Repeated calls while a sign-in is pending or done have no effect, so the event fires once.
    if (signedIn || signingIn) return;
    signingIn = true;
    Later([this] {
        // Both flags change before the event, so a handler can already load achievements.
        signingIn = false;
        signedIn = true;
        AuthStatusChanged.Invoke({AuthStatus::SignedIn, kLocalPlayer, ""});
    });
}

void LocalGameServices::LoadAchievements(std::function<void(const AchievementsAnswer&)> done) {
    AchievementsAnswer answer;
    if (!signedIn) {
        answer.error = "not signed in";
    } else if (std::optional<std::vector<AchievementState>> list = ReadFile()) {
        answer.success = true;
        answer.achievements = std::move(*list);
    } else {
        answer.error = kDamaged;
    }
    // The callback and answer are moved into the task because the locals are gone by the time it
    // runs. An empty callback is allowed.
    Later([done = std::move(done), answer = std::move(answer)] {
        if (done) done(answer);
    });
}

void LocalGameServices::ReportProgress(std::string_view id, double percent,
                                       std::function<void(const ReportAnswer&)> done) {
    ReportAnswer answer;
    std::optional<std::vector<AchievementState>> list;
    if (!signedIn) {
        // Also the answer right after StartSignIn(), since signedIn is set only when the deferred
        // task runs.
        answer.error = "not signed in";
    } else if (id.empty() || !std::isfinite(percent)) {
        // Without the finite check, positive infinity would clamp to 100 and complete the
        // achievement.
        answer.error = "an achievement needs an id and a finite percentage";
    } else if (!(list = ReadFile())) {
        answer.error = kDamaged;
    } else {
        auto it =
            std::find_if(list->begin(), list->end(), [&](const AchievementState& a) { return a.id == id; });
        if (it == list->end()) it = list->insert(list->end(), AchievementState{std::string(id), false, 0.0});
        // Progress never goes back, as on the platforms' services.
        it->percent = std::max(it->percent, std::clamp(percent, 0.0, 100.0));
        // Completion sticks once set. With 40 stored, a report of 25 leaves 40, and a report of
        // 150 clamps to 100 and completes it.
        it->completed = it->completed || it->percent >= 100.0;
        AchievementsFile file;
        for (const AchievementState& a : *list)
            file.achievements.push_back({a.id, a.percent, a.completed});
        answer.success = DataFolder::WriteAtomic(kFileName, JsonRecords::Write(file));
        if (!answer.success) answer.error = "the achievements file could not be written";
    }
    Later([done = std::move(done), answer = std::move(answer)] {
        if (done) done(answer);
    });
}

} // namespace engine
