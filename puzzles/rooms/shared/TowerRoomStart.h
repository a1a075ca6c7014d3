#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <string_view>

namespace engine {
class Object;
class Rigidbody2D;
class Runtime;
namespace ui {
class Image;
}
} // namespace engine
class CageItemPuzzles;
class HeroBody;
class SavePuzzleController;

// What the walk-in rooms do alike as they start and as they are solved.
class TowerRoomStart final {
public:
    // The puzzle fog on and the room made the current floor.
    static void Begin(int roomIndex);
    // Begin, or for a room that keeps the floor it was entered on only the fog: then the floor (from
    // 0) is returned, -1 otherwise.
    static int BeginOrResume(SavePuzzleController* save);
    // One solved-puzzle report per record that became done.
    static void ReportSolved(int roomIndex, int times);
    static void Show(const engine::Ref<engine::Object>& object, bool shown);
    // The coin when the room's reward was taken before, else the reward itself, logged, and the
    // cage unlocked so it can be taken.
    static void ShowReward(SavePuzzleController* save, const engine::Ref<engine::Object>& coin,
                           const engine::Ref<engine::Object>& item, CageItemPuzzles* cage);
    // Whether the room's reward was taken before (false without a save point). Reading it can move
    // the current floor, so the floor the room was entered on (from 0) is made current again.
    static bool ItemTaken(SavePuzzleController* save, int floorOnEntry);
    static bool IsShown(const engine::Ref<engine::Object>& object);
    static void PlaySound(std::string_view id);
    // The body that moves the hero, his mover's or else his own.
    static engine::Rigidbody2D* HeroRigidbody(HeroBody& hero);
    // A full-screen fog image's alpha moved towards `target` by the frame time each frame (one a
    // second), stopping exactly there; a fade towards the current value ends at once.
    static engine::Routine FadeFog(engine::Runtime& runtime, engine::Ref<engine::ui::Image> image,
                                   float target);
};
