/*
 * Listens for sign-in changes while the component is active and asks the service to sign in at
 * start if nobody is signed in. The outcome arrives in OnAuthStatusChanged, which only logs it;
 * waiting achievements are submitted by MobileAchievementHandler through its own subscription.
 */
#include "foundation/platform/MobileLogin.h"
#include "engine/core/Log.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/IGameServices.h"

void MobileLogin::OnActivate() {
    // Made anew on each activation, since OnDeactivate releases it.
    authChanged = engine::GameServices::Installed().AuthStatusChanged.Subscribe(
        [this](const engine::AuthStatusChange& change) { OnAuthStatusChanged(change); });
}

void MobileLogin::OnStart() {
    engine::IGameServices& services = engine::GameServices::Installed();
    if (!services.IsAvailable()) {
        engine::Log::Warning("The game service is not available; playing on without achievements",
                             &GetObject());
        return;
    }
    if (!services.IsSignedIn()) services.StartSignIn();
}

void MobileLogin::OnAuthStatusChanged(const engine::AuthStatusChange& change) {
    // An error takes precedence: the status that came with it is not logged.
    if (!change.error.empty()) {
        engine::Log::Error("Failed login with error : " + change.error, &GetObject());
        return;
    }
    engine::Log::Info("Received auth status change event", &GetObject());
    engine::Log::Info(std::string("Auth status: ") + engine::AuthStatusName(change.status), &GetObject());
    if (change.status == engine::AuthStatus::SignedIn)
        engine::Log::Info("Local player: " + change.localPlayer, &GetObject());
}
