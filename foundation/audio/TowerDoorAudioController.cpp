/*
 * Binds the event name "OpenDoorAudio" to a method that asks the shared sound service for the
 * tower door's opening sound. Without a service it logs a warning and plays nothing.
 */
#include "foundation/audio/TowerDoorAudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"

void TowerDoorAudioController::OnCreate() {
    RegisterHandler("OpenDoorAudio", [this] { OpenDoorAudio(); });
}

void TowerDoorAudioController::OpenDoorAudio() {
    if (AudioManagerController* service = AudioManagerController::Instance())
        service->PlaySFX(Audios::LV_00_TOWER_WOOD_DOOR_OPEN);
    else
        engine::Log::Warning("No sound service for TowerDoorAudioController on " + GetObject().name + ".",
                             &GetObject());
}
