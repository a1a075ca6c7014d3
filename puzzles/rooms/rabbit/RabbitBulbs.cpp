/*
 * Keeps the bulb flags and turns them into changes to act on: DoorRule compares them with the last
 * door state it reported, so asking twice without a bulb change gives None the second time.
 */
#include "puzzles/rooms/rabbit/RabbitBulbs.h"

void RabbitBulbs::Set(Bulb bulb, bool value) {
    // None has the value 4, one past the array's end.
    if (bulb != Bulb::None) lit[static_cast<int>(bulb)] = value;
}

bool RabbitBulbs::Lit(Bulb bulb) const {
    return bulb != Bulb::None && lit[static_cast<int>(bulb)];
}

RabbitBulbs::DoorChange RabbitBulbs::DoorRule() {
    const bool both = Lit(Bulb::FirstLeft) && Lit(Bulb::FirstRight);
    if (both && !isDoorActive) {
        isDoorActive = true;
        return DoorChange::Open;
    }
    if (!both && isDoorActive) {
        isDoorActive = false;
        return DoorChange::Close;
    }
    return DoorChange::None;
}

bool RabbitBulbs::TakeSolve() {
    if (solved || !SecondChamberLit()) return false;
    solved = true;
    return true;
}
