/*
 * Builds event names from a floor's save index and sends them to the engine's analytics. Solved
 * floors go through a lookup table and may have no event; entered floors put the raw index in the
 * name.
 */
#include "foundation/platform/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Analytics.h"
#include <array>

namespace {
constexpr int firstFloor = 14;
// Indexed by save index minus 14; 0 is a floor without an event.
constexpr std::array<int, 32> puzzleNumbers = {
    1,  2,  3,  4,  5,  0,  6,  7,  0,  0,  9,  8,  13, 10, 11, 14,
    15, 12, 16, 17, 18, 19, 20, 23, 24, 25, 21, 22, 26, 27, 28, 29,
};
} // namespace

std::optional<std::string> AnalyticsManager::PuzzleDoneEventName(int roomIndex) {
    // Index 24 gives slot 10, which holds 9, so the name is "custom_solvePuzzle9"; index 19 gives
    // slot 5, which holds 0, so there is no name.
    const int slot = roomIndex - firstFloor;
    if (slot < 0 || slot >= static_cast<int>(puzzleNumbers.size())) return std::nullopt;
    const int number = puzzleNumbers[static_cast<std::size_t>(slot)];
    if (number == 0) return std::nullopt;
    return "custom_solvePuzzle" + engine::Text::FromInt(number);
}

void AnalyticsManager::setGameStartEvent() {
    engine::Analytics::CustomEvent("custom_gameStart");
}

void AnalyticsManager::setAnalyticsPuzzleDoneEvent(int roomIndex) {
    std::optional<std::string> name = PuzzleDoneEventName(roomIndex);
    if (!name) {
        engine::Log::Info("roomIndex no encontrado", &GetObject());
        return;
    }
    engine::Analytics::CustomEvent(*name);
}

void AnalyticsManager::SetAnalyticsPuzzleEnterFloor(int roomIndex) {
    // No table or range check applies here: index 19 is sent as well.
    engine::Analytics::CustomEvent("custom_custom_enterPuzzleRoom" + engine::Text::FromInt(roomIndex));
}
