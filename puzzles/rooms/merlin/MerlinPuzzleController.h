#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <vector>

namespace engine {
namespace ui {
class Image;
}
} // namespace engine
class SavePuzzleController;

// The Merlin room: Zad and his dark double cross four phases; a gate at the end of each loads the next
// under the fog. The fourth phase holds the reward, and the double is gone from it.
class MerlinPuzzleController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "merlinpuzzle";
    static constexpr float StartHoldSeconds = 0.5f;
    static constexpr float FogSeconds = 1.2f;

    std::vector<engine::Ref<engine::Object>> phases;
    std::vector<engine::Vector3> zadStartPos;
    std::vector<engine::Vector3> darkZadStartPos;
    std::vector<engine::Ref<engine::ui::Image>> imageFog;
    engine::Ref<engine::Object> player; // the hero's object
    engine::Ref<engine::Object> darkZad;
    engine::Ref<engine::Object> raycastZad;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;

    void OpenPhase(int phaseIndex);
    int LoadsRunning() const { return loadsRunning; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void TakeHero();
    engine::Routine StartHold();
    engine::Routine LoadPhase(int phase);
    engine::Routine Fade(engine::Ref<engine::ui::Image> image, float target);
    void FadeAll(float target);
    void ShowOnly(int phase) const;

    // An annex keeps a record of its own but belongs to the floor it was entered from, which stays the
    // current floor however the record is read.
    bool ItemTaken();
    int floorOnEntry = -1;
    engine::RoutineSlot startRoutine;
    engine::RoutineSlot nextPhaseRoutine;
    std::vector<std::unique_ptr<engine::RoutineSlot>> fadeRoutine;
    HeroHold hold{HeroKey};
    int loadsRunning = 0; // loads under way; each took Zad's movement and gives it back
};
