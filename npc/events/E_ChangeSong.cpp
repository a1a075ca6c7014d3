/*
 * Gives the music player a new key after a short wait, switching its object off and on around the
 * change where possible, then starts the music. All three responses go through Switch, which keeps
 * the routine in one slot.
 */
#include "npc/events/E_ChangeSong.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/MusicPlayer.h"
#include <utility>

void E_ChangeSong::setInitialState(bool isItOriginal) {
    Switch(ActDelay, isItOriginal ? normalMusicID : specialMusicID);
}

void E_ChangeSong::OnAction() {
    Switch(ActDelay, specialMusicID);
}

void E_ChangeSong::OnResetAction() {
    Switch(ResetDelay, normalMusicID);
}

void E_ChangeSong::Switch(float delay, std::string key) {
    if (!musicPlayer) {
        engine::Log::Error("E_ChangeSong on " + GetObject().name + " has no music player; set musicPlayer.",
                           &GetObject());
        return;
    }
    if (!IsActiveAndEnabled()) return;
    change = StartRoutine(SwitchAfter(delay, std::move(key)));
}

// The key is taken by value because the routine still needs it after the caller has returned.
engine::Routine E_ChangeSong::SwitchAfter(float delay, std::string key) {
    co_await engine::WaitForSeconds{delay};
    // Fetched again after the wait, as the player may be gone by then.
    MusicPlayer* player = musicPlayer.Get();
    if (!player) co_return;
    engine::Object& holder = player->GetObject();
    // Switching off an object above this one would end this very call; the key is enough then.
    bool holdsUs = false;
    // The walk starts at this object itself, so a player on the same object counts too.
    for (const engine::Object* o = &GetObject(); o; o = o->Parent())
        if (o == &holder) holdsUs = true;
    if (!holdsUs) holder.SetActive(false);
    player->musicKey = key;
    if (!holdsUs) holder.SetActive(true);
    player->PlayInstantMusic();
}
