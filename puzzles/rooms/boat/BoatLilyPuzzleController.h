#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/boat/BoatTrip.h"
#include <string>
#include <string_view>

namespace engine {
class Object;
class Rigidbody2D;
} // namespace engine
class CageItemPuzzles;
class HeroBody;
class HeroControl;
class SavePuzzleController;

// The lily pond: Zad boards the boat, the first sideways push sets it off towards the far bank, the
// stick steers it up and down (and on the way out faster or slower), a crash puts it back where its
// trip began. At the far bank the reward is revealed and the boat turned for the trip back.
class BoatLilyPuzzleController final : public engine::Component {
public:
    static constexpr std::string_view BoatKey = "Boat";
    static constexpr std::string_view RevealKey = "boatlilypuzzle";
    static constexpr float RevealPause = 2.0f;

    engine::Ref<engine::Object> boat;
    engine::Ref<engine::Rigidbody2D> boatRb2D;
    float boatSpeed = 3.0f;
    engine::Ref<engine::Object> cameraBoat;
    engine::Ref<engine::Object> cameraBoatBack;
    engine::Vector3 initialPosBoat;
    engine::Vector3 posWhenBoatArrived;
    std::string smokeTemplate; // the crash's puff
    engine::Ref<SavePuzzleController> savePuzzleController;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
    engine::Ref<CageItemPuzzles> cagePuzzle;

    engine::Event<> OnRewardShown;

    // Bound in the scene: the boat's interactable, the close-puzzle input while Zad waits in the
    // boat, the two banks, the obstacles and what reveals the reward.
    void GetInBoat();
    void GetOutBoat();
    void BoatArrived();
    void BoatArrivedToStart();
    void Restart();
    void RevealItem();

    const BoatTrip& Trip() const { return trip; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForInput();
    engine::Routine RevealSequence();
    HeroBody* Hero() const;
    HeroControl* Control() const;
    engine::Vector3 BoatPosition() const;
    void PlaceHero(engine::Vector3 at) const;
    void SetBoatVelocity(engine::Vector2 velocity) const;
    void SetHeroKinematic(bool kinematic) const;
    // The stick's x while the hero's map is current, else 0.
    float HorizontalAxis() const;

    engine::Ref<engine::Object> player; // the hero's object
    BoatTrip trip;
    HeroHold boatHold{BoatKey};
    HeroHold revealHold{RevealKey};
    engine::Subscription closeInput;
    engine::RoutineSlot waitForInputRoutine;
    engine::RoutineSlot reveal;
};
