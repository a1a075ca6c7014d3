/*
 * Opens the mirror by storing the event and the open state first, so listeners of MirrorOpened
 * already find both set.
 */
#include "quests/CoronyaMirrorController.h"

void CoronyaMirrorController::OpenMirror(std::string_view eventIndex) {
    openedEventIndex = std::string(eventIndex);
    isOpen = true;
    MirrorOpened.Invoke(openedEventIndex);
}
