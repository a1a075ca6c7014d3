/*
 * Passes each signal to the shared dialogue box with one portrait and one speaker id, changing
 * just the line's key; without a HubDialogue a signal does nothing.
 */
#include "cinematics/playback/DorothyCutsceneDialogs.h"
#include "foundation/faces/HubDialogue.h"

namespace {
void Open(const std::shared_ptr<engine::Sprite>& head, const char* key) {
    if (HubDialogue* hub = HubDialogue::Current())
        hub->OpenNPCDialog(head, DorothyCutsceneDialogs::SpeakerId, key);
}
} // namespace

void DorothyCutsceneDialogs::RunDialog() {
    Open(headSprite, FirstLine);
}

void DorothyCutsceneDialogs::RunDialog2() {
    Open(headSprite, FirstLine);
}

void DorothyCutsceneDialogs::RunDialog3() {
    Open(headSprite, ThirdLine);
}

void DorothyCutsceneDialogs::CloseDialog() {
    if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
}
