/*
 * The interface Achievements calls through, so a back-end can be exchanged without touching
 * callers.
 */
#pragma once
#include <string>

// A back-end that records achievements by id.
class IAchievementsHandler {
public:
    // Virtual because Achievements destroys back-ends through this type.
    virtual ~IAchievementsHandler() = default;
    virtual bool IsUnlocked(const std::string& id) = 0;
    virtual void Unlock(const std::string& id) = 0;
    virtual void ResetAll() = 0;
    virtual void DoProgress(const std::string& id, int value) = 0;
    virtual void DoProgress(const std::string& id, float value) = 0;
};
