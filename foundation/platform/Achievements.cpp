/*
 * Turns each enum value into its id and forwards the call to one shared back-end, created on first
 * use.
 */
#include "foundation/platform/Achievements.h"
#include "foundation/platform/MobileAchievementHandler.h"

std::unique_ptr<IAchievementsHandler> Achievements::handler;

IAchievementsHandler& Achievements::Handler() {
    // Also runs after InstallHandler was given null, which brings the mobile back-end back.
    if (!handler) handler = std::make_unique<MobileAchievementHandler>();
    return *handler;
}

void Achievements::InstallHandler(std::unique_ptr<IAchievementsHandler> next) {
    // Destroys the previous back-end, so references obtained earlier from Handler() dangle.
    handler = std::move(next);
}

void Achievements::Unlock(Achievement achievement) {
    Handler().Unlock(AchievementId(achievement));
}

bool Achievements::IsUnlock(Achievement achievement) {
    return Handler().IsUnlocked(AchievementId(achievement));
}

void Achievements::ResetALl() {
    Handler().ResetAll();
}

void Achievements::DoProgress(Achievement achievement, int value) {
    Handler().DoProgress(AchievementId(achievement), value);
}

void Achievements::DoProgress(Achievement achievement, float value) {
    Handler().DoProgress(AchievementId(achievement), value);
}
