#pragma once
#include "engine/core/Component.h"

// A splash that goes to the title on any key, without a background load.
class SplashController final : public engine::Component {
public:
    static constexpr const char* TitleScene = "000_CinematicMenu";
    static constexpr const char* FirstPlayScene = "000_Forest";

    void ChangeScene();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;
};
