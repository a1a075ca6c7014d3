/*
 * Derives every visibility flag and the sound from the trigger's colour, without touching the
 * stored state.
 */
#include "puzzles/rooms/crow/CrowFloor.h"

CrowFloor::Look CrowFloor::After(Colour trigger) {
    // A red trigger makes this true: green tiles, open eyes and barriers show, and red keeps only
    // its closed eyes.
    const bool green = trigger == Colour::Red; // the floor left behind by a red trigger
    Look look{};
    look.redTiles = !green;
    look.redClosedEyes = green;
    look.redOpenEyes = !green;
    look.greenTiles = green;
    look.greenClosedEyes = !green;
    look.greenOpenEyes = green;
    look.redColiders = !green;
    look.greenColiders = green;
    look.cornerRed = !green;
    look.cornerGreen = green;
    look.sound = green ? "LV_03_TOWER_EYES_FLOOR_OPEN" : "LV_03_TOWER_EYES_FLOOR_CLOSE";
    return look;
}
