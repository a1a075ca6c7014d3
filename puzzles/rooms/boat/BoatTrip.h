#pragma once
#include "engine/core/Vector2.h"

// The boat's trip without the scene: waiting for the first sideways push, the speed the stick gives,
// which way the next trip goes, where a crash puts the boat back and on which side Zad steps out.
class BoatTrip {
public:
    static constexpr float HardPush = 0.7f; // the stick past this is hard right or hard left
    static constexpr float FasterBy = 2.0f; // hard right on the way out
    static constexpr float SlowerBy = 1.0f; // hard left on the way out
    static constexpr float StepOut = 2.0f;  // how far beside the boat Zad steps out
    enum class View { Out, Back };

    // Zad sits down; the trip's camera is the one of the trip to come.
    View GetIn();
    // The first push with any horizontal part sets the boat off; up or down alone does not.
    // True when this push set it off.
    bool Push(float inputX);
    // The close-puzzle input gets Zad out only while he waits in the boat.
    bool CanLeaveByClose() const { return isOnBoat && waitingForPush; }
    // The boat's velocity for this physics step; zero while it is not under way.
    engine::Vector2 Velocity(float axis, float inputY, float speed) const;
    // Zad gets out; the answer is his offset along x from the boat.
    float GetOut();
    void ArrivedFarBank();
    void ArrivedStartBank();
    // A crash stops the boat; the answer says whether it goes back to the far bank's point.
    bool Crash();
    // The reward is revealed: the boat is turned for the trip back.
    void Flip() { boatFlipped = true; }

    bool IsOnBoat() const { return isOnBoat; }
    bool IsMoving() const { return isBoatMoving; }
    bool IsWaiting() const { return waitingForPush; }
    bool Arrived() const { return boatArrived; }
    bool Flipped() const { return boatFlipped; }

private:
    bool isOnBoat = false;
    bool isBoatMoving = false;
    bool waitingForPush = false;
    bool boatArrived = false;
    bool boatFlipped = false;
};
