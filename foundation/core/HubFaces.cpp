#include "foundation/core/GameController.h"

// Here, beside the hub: game code asks a face for the hub, the hub provides it.
HubDialogue* HubDialogue::Current() {
    return installed ? installed : GameController::Instance();
}
HubDialogue* HubDialogue::Of(GameController* hub) {
    return hub;
}
HubWindows* HubWindows::Current() {
    return installed ? installed : GameController::Instance();
}
HubWindows* HubWindows::Of(GameController* hub) {
    return hub;
}
HubHud* HubHud::Current() {
    return installed ? installed : GameController::Instance();
}
HubHud* HubHud::Of(GameController* hub) {
    return hub;
}
HubWorld* HubWorld::Current() {
    return installed ? installed : GameController::Instance();
}
HubWorld* HubWorld::Of(GameController* hub) {
    return hub;
}
HubStory* HubStory::Current() {
    return installed ? installed : GameController::Instance();
}
HubStory* HubStory::Of(GameController* hub) {
    return hub;
}
