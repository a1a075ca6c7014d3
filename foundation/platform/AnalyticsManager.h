#pragma once
#include "engine/core/Component.h"
#include <optional>
#include <string>

// Sends the game's custom analytics events: a game start, a tower floor solved, a floor entered.
class AnalyticsManager final : public engine::Component {
public:
    void setGameStartEvent();
    // Floors without a name (19, 22, 23, anything outside 14..45) send nothing and are logged.
    void setAnalyticsPuzzleDoneEvent(int roomIndex);
    void SetAnalyticsPuzzleEnterFloor(int roomIndex);

    // The solved-floor event of a save index; the numbers in the names do not follow the index.
    static std::optional<std::string> PuzzleDoneEventName(int roomIndex);
};
