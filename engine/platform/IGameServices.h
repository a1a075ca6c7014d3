#pragma once
#include "engine/core/Event.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AuthStatus { SignedOut, SigningIn, SignedIn };

const char* AuthStatusName(AuthStatus status);

struct AuthStatusChange {
    AuthStatus status = AuthStatus::SignedOut;
    std::string localPlayer; // the player's display text while signed in
    std::string error;       // empty when there is none
};

struct AchievementState {
    std::string id;
    bool completed = false;
    double percent = 0.0;
};

struct AchievementsAnswer {
    bool success = false;
    std::string error;
    std::vector<AchievementState> achievements;
};

struct ReportAnswer {
    bool success = false;
    std::string error;
};

// The platform's game service: sign-in and achievements. Every answer arrives on a later frame
// (through the live runtime's RunLater), never inside the call that asked for it while a runtime lives. A
// back-end that is replaced or destroyed before its answers are due drops them.
class IGameServices {
public:
    IGameServices() = default;
    IGameServices(const IGameServices&) = delete;
    IGameServices& operator=(const IGameServices&) = delete;
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    // The outcome comes through AuthStatusChanged.
    virtual void StartSignIn() = 0;
    virtual void LoadAchievements(std::function<void(const AchievementsAnswer&)> done) = 0;
    // `percent` from 0 to 100; 100 completes the achievement.
    virtual void ReportProgress(std::string_view id, double percent,
                                std::function<void(const ReportAnswer&)> done) = 0;

    Event<const AuthStatusChange&> AuthStatusChanged;

protected:
    // Runs `fn` at the start of the next frame if this back-end still lives then. Without a live
    // runtime there are no frames, so it runs at once.
    void Later(std::function<void()> fn);

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace engine
