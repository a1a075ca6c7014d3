#pragma once

// What a beam needs of an eye target other than the cat eyes (the bear statue's): the beam keeps
// the one it opened apart from the cat eye it opened, by the same rule.
class LaserEyeTarget {
public:
    virtual ~LaserEyeTarget() = default;
    virtual bool EyeOn() const = 0;
    virtual void TurnEyeOn() = 0;
    virtual void TurnEyeOff() = 0;
};
