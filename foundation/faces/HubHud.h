#pragma once
#include "foundation/faces/FaceSlot.h"

namespace engine {
class Object;
}
class LightShaftsController;
class BagOverwritter;
class TweenUtilities;
class UIFader;
class GameController;

// The hub's HUD as the game code switches it: the pause button and bag, the principal UI, the
// journal icon, the fog and the canvases. Not counted: one Activate undoes any number of Deactivates.
// The hub (GameController) is the game's own; tests install their own through the slot.
class HubHud : public FaceSlot<HubHud, GameController> {
public:
    virtual ~HubHud() = default;

    virtual void DeactivatePrincipalUI() = 0;
    virtual void ActivatePrincipalUI() = 0;
    virtual void DeactivatePauseWindowAndBag() = 0;
    virtual void ActivatePauseWindowAndBag() = 0;
    virtual void UpdateStarFragmentsUI() = 0;
    virtual void ShakeStarFragmentsUI() = 0;
    virtual void DeactivateJournal() = 0;
    virtual void ActivateJournal() = 0;
    virtual void RestartVirtualCamera() = 0;
    virtual void TurnFogOn() = 0;
    virtual void TurnFogOff() = 0;
    virtual void ShowAnimationJournalUpdated() = 0;
    virtual void ShowExitGlassUI() = 0;
    virtual void HideExitGlassUI() = 0;
    virtual void ShowEscHint() = 0;
    virtual void HideEscHint() = 0;
    virtual void ShowBigScreenPuzzleInteractionOptions() = 0;
    virtual void ShowBigScreenPuzzleInteractionOptionsWithoutClose() = 0;
    virtual void HideBigScreenPuzzleInteractionOptions() = 0;
    virtual void HideBigScreenPuzzleInteractionOptionsWithoutClose() = 0;
    virtual void ShowMirrorNotification() = 0;
    virtual void HideMirrorNotification() = 0;
    virtual UIFader* GetFadeInGame() const = 0;
    virtual engine::Object* GetJoystickCanvas() const = 0;
    virtual engine::Object* GetMainCanves() const = 0;
    virtual engine::Object* GetHeartsUI() const = 0;
    virtual engine::Object* GetBackpackButon() const = 0;
    virtual engine::Object* GetCanvas() const = 0;
    virtual LightShaftsController* GetLightShaftsController() const = 0;
    virtual BagOverwritter* GetBagOverwritter() const = 0;
    virtual TweenUtilities* GetTweenHeartUI() const = 0;
    virtual engine::Object* GetInventoryIcon() const = 0;
    virtual void ShowFishingMobileButton() = 0;
    virtual void HideFishingMobileButton() = 0;
    // Keeps the HUD and the menus hidden against every restore while set.
    virtual void setBlockUIDisplay(bool value) = 0;
    virtual void ShowCameraOptionsUI() = 0;
    virtual void HideCameraOptionsUI() = 0;
};

extern template class FaceSlot<HubHud, GameController>;
