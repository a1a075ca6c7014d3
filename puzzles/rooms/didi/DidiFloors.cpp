/*
 * Moves chamber and fall point together, once the index has passed the range check.
 */
#include "puzzles/rooms/didi/DidiFloors.h"

bool DidiFloors::ChangeTo(int chamberIndex, engine::Vector3 arrival) {
    if (chamberIndex < 0 || chamberIndex >= Chambers) return false;
    fallPoint = arrival;
    chamber = chamberIndex;
    ResetFloor();
    return true;
}
