#pragma once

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
// The hub (GameController) is the game's own; tests install their own.
class HubHud {
public:
    virtual ~HubHud() = default;

    // The installed face, else the hub; null when there is neither.
    static HubHud* Current();
    // Null puts the game's own back. The caller keeps `face` alive while installed.
    static void Install(HubHud* face) { installed = face; }
    // The face of a hub the caller already holds; null for null.
    static HubHud* Of(GameController* hub);

    virtual void DeactivatePrincipalUI() = 0;
    virtual void ActivatePrincipalUI() = 0;
    virtual void DeactivatePauseWindowAndBag() = 0;
    virtual void ActivatePauseWindowAndBag() = 0;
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

private:
    static inline HubHud* installed = nullptr;
};
