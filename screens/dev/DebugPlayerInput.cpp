/*
 * Rebuilds a text report of the hero's input state at the end of each frame and puts it on a
 * label. Describe gathers the report, taking the player input from the hero on first use and
 * formatting the device lists through the shared column helper. The static instance pointer,
 * claimed on creation and given up on destruction, limits the overlay to one.
 */
#include "screens/dev/DebugPlayerInput.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroControl.h"

DebugPlayerInput* DebugPlayerInput::instance = nullptr;

namespace {
// Fixed at two decimals, so a resting stick reads (0.00, 0.00).
std::string VectorText(engine::Vector2 value) {
    return "(" + engine::Text::FromFloatFixed(value.x, 2) + ", " + engine::Text::FromFloatFixed(value.y, 2) +
           ")";
}
} // namespace

void DebugPlayerInput::OnCreate() {
    if (instance && instance != this) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    instance = this;
}

void DebugPlayerInput::OnDestroy() {
    // A rejected second overlay is destroyed as well and must not clear the first one's claim.
    if (instance == this) instance = nullptr;
}

std::string
DebugPlayerInput::GetDevicesStringFromDevicesArray(const std::vector<engine::InputDevice*>& devices,
                                                   const std::string& title, int columns) {
    std::string text = title;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const engine::InputDevice* device = devices[i];
        // With columns at 2, devices 0, 2 and 4 start a line while 1 and 3 follow a separator. At
        // 0 only the first device starts a line, so the rest share it; 0 is tested ahead of the
        // remainder because dividing by it is undefined.
        const bool newLine =
            columns == -1 || (columns == 0 ? i == 0 : i % static_cast<std::size_t>(columns) == 0);
        text += newLine ? "\n  - " : "\t | \t  - ";
        text += device->Name() + " / " + device->DisplayName() + " (" + device->Path() + ") [" +
                (device->Enabled() ? "o" : "x") + "]";
    }
    return text;
}

std::string DebugPlayerInput::Describe() {
    // Tried again each frame until a hero supplies an input; until then the label is empty.
    if (!playerInput)
        if (HeroControl* hero = HeroControl::Current()) playerInput = hero->GetPlayerInput();
    if (!playerInput) return {};
    const engine::PlayerInput& input = *playerInput;
    std::string text =
        input.CurrentControlScheme().empty() ? "Scheme: NULL" : "Scheme: " + input.CurrentControlScheme();
    text += " | ";
    text += "Map: " + std::string(input.CurrentActionMap() ? input.CurrentActionMap()->Name() : "");
    text += "\n";
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    engine::Object* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    text += selected ? "Selected: " + selected->name : "Selected: NULL";
    // An action that is not found is shown as a zero vector, the same as one at rest.
    const engine::InputAction* navigate = input.FindAction("Navigate");
    text += " Navigate Value: " +
            VectorText(navigate ? navigate->ReadValue<engine::Vector2>() : engine::Vector2{});
    text += "\n";
    const engine::InputAction* move = input.FindAction("Move");
    HeroControl* hero = HeroControl::Current();
    text += "Move input: " + VectorText(move ? move->ReadValue<engine::Vector2>() : engine::Vector2{}) +
            ", Direction: " + VectorText(hero ? hero->MovementDirection() : engine::Vector2{});
    text += "\n";
    // One column puts each paired device on its own line; the full list below uses two.
    text += GetDevicesStringFromDevicesArray(input.PairedDevices(), "Current Devices:", 1);
    text += "\n";
    std::vector<engine::InputDevice*> all;
    // The input system keeps ownership; these raw pointers are used only within this call.
    for (const auto& device : GetRuntime().GetSystem<engine::InputSystem>().Devices())
        all.push_back(device.get());
    text += GetDevicesStringFromDevicesArray(all, "All Devices:", 2);
    return text;
}

void DebugPlayerInput::OnLateFrame() {
    // The interface font has no tab; the columns keep their gap as spaces.
    if (engine::ui::Text* text = label.Get()) text->text = engine::Text::ReplaceAll(Describe(), "\t", "    ");
}
