#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// What the walk-in rooms do alike as they start and as they are solved.
class TowerRoomStart final {
public:
    // The puzzle fog on and the room made the current floor.
    static void Begin(int roomIndex);
    // One solved-puzzle report per record that became done.
    static void ReportSolved(int roomIndex, int times);
    static void Show(const engine::Ref<engine::Object>& object, bool shown);
    static bool IsShown(const engine::Ref<engine::Object>& object);
    static void PlaySound(const char* id);
};
