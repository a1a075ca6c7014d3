#pragma once
#include "engine/platform/IGameServices.h"
#include <string>
#include <vector>

namespace engine {

// A game service for tests: lists what it is told, records every request, and can be told to be
// unavailable, signed out, or to fail. Answers come on the next frame like a real service's.
class CapturingGameServices final : public IGameServices {
public:
    struct Report {
        std::string id;
        double percent = 0.0;
    };

    bool available = true;
    bool signedIn = true;
    bool signInSucceeds = true;
    bool failLoad = false;
    bool failReport = false;
    std::string errorText = "service error";
    std::string localPlayer = "Test player";
    std::vector<AchievementState> achievements; // what the service lists; successful reports update it

    int signInRequests = 0;
    int loadRequests = 0;
    std::vector<Report> reports; // every report asked for, answered or not

    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return available && signedIn; }
    void StartSignIn() override;
    void LoadAchievements(std::function<void(const AchievementsAnswer&)> done) override;
    void ReportProgress(std::string_view id, double percent,
                        std::function<void(const ReportAnswer&)> done) override;
};

} // namespace engine
