/*
 * Picks the scene that follows the credits from one story flag, stops the music and asks the hub's
 * scene controller to change. The flag is only read here; the epilogue component clears it when it
 * starts. A caller can therefore ask LeadsToForest first and still have Leave take the same
 * branch.
 */
#include "cinematics/credits/CreditsExit.h"
#include "engine/core/Log.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"

namespace {
constexpr const char* ForestScene = "000_Forest";
constexpr const char* TitleScene = "000_CinematicMenu";
constexpr float ForestX = -20.62f;
constexpr float ForestY = -36.43f;
} // namespace

bool CreditsExit::LeadsToForest() {
    // With no story hub the answer is false, so the title is the default.
    const HubStory* story = HubStory::Current();
    return story && story->GetCreditsAfterBossFight();
}

void CreditsExit::Leave(engine::Object& from) {
    HubWorld* world = HubWorld::Current();
    if (world)
        if (MusicController* music = world->GetMusicController()) music->StopMusic();
    SceneController* scenes = world ? world->GetSceneController() : nullptr;
    if (!scenes) {
        engine::Log::Warning("The credits have ended but there is no scene switcher to leave by", &from);
        return;
    }
    if (LeadsToForest()) {
        engine::Log::Info("The credits end in the forest");
        scenes->ChangeScene(ForestScene, ForestX, ForestY);
    } else {
        engine::Log::Info("The credits end at the title");
        scenes->ChangeScene(TitleScene);
    }
}
