/*
 * Forwards a scene's music key to the controller held by the shared game data. It listens from its
 * start for the controller's assignment and plays then if playImmediately is set. The controller
 * is looked up on each call, and without one the call does nothing.
 */
#include "foundation/audio/MusicPlayer.h"
#include "engine/core/Log.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameData.h"

void MusicPlayer::OnStart() {
    if (!gameData) {
        engine::Log::Warning(
            "MusicPlayer on " + GetObject().name + " has no gameData; its music does not play", &GetObject());
        return;
    }
    musicControllerAssigned = gameData->AddMusicControllerListener([this] { OnMusicControllerAssigned(); });
}

void MusicPlayer::OnDestroy() {
    // The listener captures this object, so it must be removed before the object goes.
    if (gameData) gameData->RemoveMusiconControllerListener(musicControllerAssigned);
}

void MusicPlayer::OnMusicControllerAssigned() {
    if (playImmediately) PlayMusic();
}

MusicController* MusicPlayer::Music() const {
    return gameData ? gameData->MusicController() : nullptr;
}

void MusicPlayer::PlayMusic() {
    if (MusicController* music = Music()) music->PlayMusic(musicKey);
}

void MusicPlayer::PlayInstantMusic() {
    if (MusicController* music = Music()) music->PlayInstantMusic(musicKey);
}

void MusicPlayer::StopMusic() {
    if (MusicController* music = Music()) music->StopMusic();
}
