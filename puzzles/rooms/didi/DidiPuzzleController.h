#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/didi/DidiFloors.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class SavePuzzleController;

// Didi's room: floors of two colours of which one is present at a time, swapped by the toggles;
// standing on nothing Zad falls back to where he entered his chamber and the floor turns blue; gates
// move him between the three chambers under a screen fade.
class DidiPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "didipuzzlecontroller";
    static constexpr std::string_view TeleportSound = "LV_05_TOWER_TELEPORT_PLATE_01";
    static constexpr float CoveredSeconds = 2.0f;
    static constexpr float UncoveredSeconds = 1.5f;

    std::vector<engine::Ref<engine::Object>> blueFloorsAndColliders;
    std::vector<engine::Ref<engine::Object>> redFloorsAndColliders;
    std::vector<engine::Ref<engine::Object>> rooms; // the three chambers
    engine::Vector3 posWhenStartRoom1;
    engine::Vector3 posGoBackRoom1;
    engine::Vector3 posWhenStartRoom2;
    engine::Vector3 posGoBackRoom2;
    engine::Vector3 posWhenStartRoom3;
    std::string smokeTemplate;
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;

    void ToggleFloors();
    void ZadFalls();
    void ChangeToRoom2() { ChangeRoom(1, posWhenStartRoom2); }
    void GoBackRoom1() { ChangeRoom(0, posGoBackRoom1); }
    void ChangeToRoom3() { ChangeRoom(2, posWhenStartRoom3); }
    void GoBackRoom2() { ChangeRoom(1, posGoBackRoom2); }

    const DidiFloors& Floors() const { return floors; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void ChangeRoom(int chamber, engine::Vector3 arrival);
    engine::Routine ChangingRoom(int chamber, engine::Vector3 arrival);
    void ShowColours() const;

    DidiFloors floors;
    HeroHold hold{HeroKey};
    engine::RoutineSlot changingRoomRoutine;
};
