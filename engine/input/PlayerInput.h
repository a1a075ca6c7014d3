#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;
class InputActionMap;
class InputDevice;

// Gives one player its own copy of the action set: one current map, a control scheme with the
// devices paired to it, and handlers by action name. While disabled nothing of it is read.
class PlayerInput final : public Component {
public:
    std::shared_ptr<InputActionAsset> actions; // set by the scene
    std::string defaultActionMap = "Player";
    std::string defaultControlScheme; // empty: the first scheme whose devices are present
    bool neverAutoSwitchControlSchemes = false;

    PlayerInput();
    ~PlayerInput() override;

    InputActionMap* CurrentActionMap() const { return current; }
    // Enables only the named map's actions; an unknown name is logged and changes nothing.
    bool SwitchCurrentActionMap(std::string_view mapName);
    InputActionMap* FindActionMap(std::string_view mapName) const;
    // "Map/Action", or an action name looked up in the current map first.
    InputAction* FindAction(std::string_view actionName) const;

    const std::string& CurrentControlScheme() const { return scheme; }
    // Pairs exactly `devices`; an unknown scheme is logged and changes nothing.
    bool SwitchCurrentControlScheme(std::string_view schemeName, const std::vector<InputDevice*>& devices);
    std::vector<InputDevice*> PairedDevices() const;
    bool IsPaired(const InputDevice& device) const;
    Event<PlayerInput&> onControlsChanged;

    // Every started, performed and cancelled callback of the named action ("Move" or "UI/Navigate").
    // A name the action set does not hold is logged as a warning (once the set is given).
    [[nodiscard]] Subscription
    AddActionHandler(const std::string& actionName,
                     std::function<void(const InputAction::CallbackContext&)> handler);
    Event<const InputAction::CallbackContext&> onActionTriggered;

    // Called by the input service.
    void OnUnpairedDeviceUsed(InputDevice& device);
    void OnDeviceRemoved(InputDevice& device);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void BuildMaps();
    void ApplyPairing();
    void Dispatch(const InputAction::CallbackContext& context);
    void PickDefaultScheme();
    bool HasAction(std::string_view actionName) const;
    void WarnIfNoSuchAction(const std::string& actionName) const;
    std::vector<InputDevice*> DevicesFor(const std::string& schemeName, InputDevice* preferred) const;

    std::vector<std::unique_ptr<InputActionMap>> maps;
    InputActionMap* current = nullptr;
    std::string scheme;
    std::vector<int> paired; // device ids
    bool schemeChosen = false;
    std::vector<Subscription> forwarding; // from each action's callbacks to the handlers
    std::map<std::string, Event<const InputAction::CallbackContext&>, std::less<>> handlers;
    std::vector<std::string> uncheckedHandlers;
};

} // namespace engine
