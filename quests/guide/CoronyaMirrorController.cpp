#include "quests/guide/CoronyaMirrorController.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"

void CoronyaMirrorController::OpenMirror(std::string_view eventIndex) {
    openedEventIndex = std::string(eventIndex);
    isOpen = true;
    MirrorOpened.Invoke(openedEventIndex);
}

void CoronyaMirrorController::SaveNewMirrorMessage(const std::string& newIndex) {
    if (GameController* hub = GameController::Instance()) hub->ShowMirrorNotification();
    SaveData::current().CoronyaMirrorEvent = newIndex;
}
