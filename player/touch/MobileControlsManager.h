#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string_view>

namespace engine {
class Object;
class Scene;
enum class LoadSceneMode;
namespace ui {
class Canvas;
}
} // namespace engine

// The touch-controls canvas: swaps the on-screen layouts for fishing, decoration, fixed-camera
// and exit-only screens. Each switch shows one layout and hides the other.
class MobileControlsManager final : public engine::Component {
public:
    engine::Ref<engine::Object> fullControlsObject;
    engine::Ref<engine::Object> fixedControlsObject;
    engine::Ref<engine::Object> fishingControlsObject;
    engine::Ref<engine::Object> exitOnlyControlsObject;
    engine::Ref<engine::Object> homeDecorationControlsObject;
    engine::Ref<engine::Object> pauseButton;
    engine::Ref<engine::ui::Canvas> canvas; // the one on this object when unset

    // The first one created; a later copy leaves the slot alone.
    static MobileControlsManager* Instance() { return instance.Get(); }

    void EnabledMobileControls(bool enabled);
    void SwitchToFullControls();
    void SwitchToFixedControls();
    void SwitchToFishingControls();
    void HideFishingControls();
    void ShowHomeDecorationControls();
    void HideHomeDecorationControls();
    void ShowExitOnlyControls();
    void HideExitOnlyControls();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // The last loaded scene decides, additive loads included.
    void ApplySceneRules(std::string_view sceneName);
    static void Swap(const engine::Ref<engine::Object>& shown, const engine::Ref<engine::Object>& hidden);

    engine::Subscription sceneLoaded;
    static inline engine::Ref<MobileControlsManager> instance;
};
