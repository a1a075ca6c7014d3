#pragma once
#include "engine/platform/IGameServices.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A game service of our own for machines without a platform service: always available, signs in
// on request, and keeps the achievements in the data folder ("achievements.json", written
// atomically). A damaged file is reported as an error and never overwritten.
class LocalGameServices final : public IGameServices {
public:
    static constexpr const char* kFileName = "achievements.json";
    // A larger file is not read; it counts as damaged and is left as it is.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 20;
    static constexpr const char* kLocalPlayer = "Local player";

    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return signedIn; }
    void StartSignIn() override;
    void LoadAchievements(std::function<void(const AchievementsAnswer&)> done) override;
    void ReportProgress(std::string_view id, double percent,
                        std::function<void(const ReportAnswer&)> done) override;

private:
    // None (after an error line) when the file exists and is damaged.
    std::optional<std::vector<AchievementState>> ReadFile() const;

    bool signedIn = false;
    bool signingIn = false;
};

} // namespace engine
