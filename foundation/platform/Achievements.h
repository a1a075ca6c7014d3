#pragma once
#include "foundation/platform/Achievement.h"
#include "foundation/platform/IAchievementsHandler.h"
#include <memory>

// Static facade of the installed achievements back-end; passes each value's name as the id.
class Achievements final {
public:
    static void Unlock(Achievement achievement);
    static bool IsUnlock(Achievement achievement);
    static void ResetALl();
    static void DoProgress(Achievement achievement, int value);
    static void DoProgress(Achievement achievement, float value);

    static IAchievementsHandler& Handler();
    // Replaces the installed back-end (tests); none puts the game's own back back.
    static void InstallHandler(std::unique_ptr<IAchievementsHandler> handler);

private:
    static std::unique_ptr<IAchievementsHandler> handler;
};
