/*
 * Plays one fixed balloon sound through the sound service when the handler registered under
 * "PlayBalloonSounds" is called, and logs a warning when there is no service.
 */
#include "foundation/audio/BallonSounds.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"

void BallonSounds::OnCreate() {
    RegisterHandler("PlayBalloonSounds", [this] { PlayBalloonSounds(); });
}

void BallonSounds::PlayBalloonSounds() {
    if (AudioManagerController* service = AudioManagerController::Instance())
        service->PlaySFX(Audios::LV_00_TOWN_BALLOON_01);
    else
        engine::Log::Warning("No sound service for BallonSounds on " + GetObject().name + ".", &GetObject());
}
