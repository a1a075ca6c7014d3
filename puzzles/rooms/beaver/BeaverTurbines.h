#pragma once
#include <array>

// The beaver room's rules, free of the scene: the lower turbines that run while the water flows and
// the block is in place (and hold the first door open), the lever banks that start the upper ones,
// and the reward both upper turbines bring once. Starts come late, so each side keeps its latest
// request: a start whose request was taken back is dropped.
class BeaverTurbines {
public:
    enum class Side { Left, Right };
    enum class DoorChange { None, Open, OpenWithCamera, Close };

    // The settings that start the upper turbines, On as true: right Off, Off, On, On, Off; left all On.
    static bool RightBankRight(const std::array<bool, 5>& on);
    static bool LeftBankRight(const std::array<bool, 3>& on);

    // Lower turbines: the left is the water's, the right the block's.
    void AskStart(Side side);
    void AskStop(Side side);
    // The delayed start: false when its request was taken back meanwhile.
    bool Start(Side side);
    void Stop(Side side);
    bool WaterOn() const { return isItWatterOn; }
    bool BlockMoved() const { return blockMoved; }
    // After any start: opens the door once both hold (the first time with its camera).
    DoorChange AfterStart();
    // After any stop: closes an open door.
    DoorChange AfterStop();
    // The first opening's camera has shown the door; later openings are silent.
    void DoorShown() {
        doorOpenedOnce = true;
        cameraShowing = false;
    }
    bool DoorOpen() const { return isDoorOpened; }
    bool CameraShowing() const { return cameraShowing; }

    // Upper turbines: a bank's check asks for its side's start or stops it and clears its completion.
    void CheckBank(Side side, bool right);
    bool AskedUp(Side side) const {
        return side == Side::Left ? canDoneUpLeftTurbine : canDoneUpRightTurbine;
    }
    bool StartUp(Side side);
    bool UpCompleted(Side side) const { return side == Side::Left ? leftUpCompleted : rightUpCompleted; }
    // True once, when both upper turbines have started.
    bool TakeReward();
    bool CanGiveReward() const { return canGiveReward; }

private:
    bool isItWatterOn = false;
    bool blockMoved = false;
    bool doorOpenedOnce = false;
    bool isDoorOpened = false;
    bool cameraShowing = false;
    bool canDoneRightTurbine = false;
    bool canDoneLeftTurbine = false;
    bool canDoneUpRightTurbine = false;
    bool canDoneUpLeftTurbine = false;
    bool leftUpCompleted = false;
    bool rightUpCompleted = false;
    bool canGiveReward = true;
};
