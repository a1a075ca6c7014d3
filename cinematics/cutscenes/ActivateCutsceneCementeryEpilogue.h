#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string_view>

// In the forest after the final battle's credits: the epilogue's video, then the epilogue's badge.
// It plays once per won battle: the hub's flag is cleared before the video starts.
class ActivateCutsceneCementeryEpilogue final : public engine::Component {
public:
    static constexpr std::string_view HoldKey = "activatecutscenecementeryepilogue";
    static constexpr const char* VideoId = "CementeryEpilogue";

    void ShowEpilogueMessage();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Epilogue();
    engine::Routine EpilogueMessage();

    HeroHold hold{HoldKey};
    engine::RoutineSlot sequence;
    engine::RoutineSlot message;
    bool videoEnded = false;
    engine::Subscription videoStops;
};
