#include "cinematics/credits/CreditsSceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFocus.h"
#include <algorithm>

namespace {
constexpr float StartDelay = 0.1f;
constexpr float EndSlack = 10.0f;
constexpr const char* ForestScene = "000_Forest";
constexpr const char* TitleScene = "000_CinematicMenu";
constexpr float ForestX = -20.62f;
constexpr float ForestY = -36.43f;

void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void CreditsSceneController::OnStart() {
    currentSpeed = initialSpeed;
    running = StartRoutine(Begin());
}

engine::Routine CreditsSceneController::Begin() {
    co_await engine::WaitForSeconds{StartDelay};
    if (HubHud* hud = HubHud::Current()) {
        Show(hud->GetInventoryIcon(), false);
        hud->DeactivatePauseWindowAndBag();
        hud->DeactivatePrincipalUI();
    }
    UIFocus::ClearSelection();
    maps.TakeInterfaceMap();
    hold.Hold();
    UIFocus::Select(_initialSelectedButton.Get());
    co_await Scroll();
}

engine::Routine CreditsSceneController::Scroll() {
    engine::ui::RectTransform* group = credistGroupRectTransform.Get();
    float tracked = group ? group->anchoredPosition.y : finalYPosition;
    while ((group = credistGroupRectTransform.Get()) &&
           group->anchoredPosition.y < finalYPosition - EndSlack) {
        tracked = std::min(tracked + currentSpeed * engine::Time::DeltaTime(), finalYPosition);
        group->anchoredPosition = {0.0f, tracked};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{endPause};
    GoToCinamaticScene();
}

void CreditsSceneController::ToggleSpeed() {
    isGoingFast = !isGoingFast;
    currentSpeed = isGoingFast ? maxSpeed : initialSpeed;
}

void CreditsSceneController::GoToCinamaticScene() {
    if (ended) return;
    ended = true;
    running.Stop();
    maps.HandOverMap();
    WindowSession::HandControlBack();
    hold.Release();
    HubWorld* world = HubWorld::Current();
    if (world)
        if (MusicController* music = world->GetMusicController()) music->StopMusic();
    SceneController* scenes = world ? world->GetSceneController() : nullptr;
    const HubStory* story = HubStory::Current();
    const bool toForest = story && story->GetCreditsAfterBossFight();
    if (toForest)
        if (HubHud* hud = HubHud::Current()) {
            Show(hud->GetInventoryIcon(), true);
            hud->ActivatePauseWindowAndBag();
            hud->ActivatePrincipalUI();
        }
    if (!scenes) {
        engine::Log::Warning("The credits have ended but there is no scene switcher to leave by",
                             &GetObject());
        return;
    }
    if (toForest)
        scenes->ChangeScene(ForestScene, ForestX, ForestY);
    else
        scenes->ChangeScene(TitleScene);
}

void CreditsSceneController::OnDeactivate() {
    running.Stop();
    hold.Release();
}
