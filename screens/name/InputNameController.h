#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class DefaultSavedata;
class WindowManager;

// The new-game name window: the player types a name on an on-screen keyboard, or on a real one
// while the window is open, and it is written, with the slot, into the new-game template, which
// is then saved as that slot's file.
class InputNameController final : public engine::Component {
public:
    std::shared_ptr<DefaultSavedata> defaultSavedata; // the new-game template, written in place
    engine::Ref<WindowManager> window;                // the window on this object when unset
    engine::Transform* nameSection = nullptr;         // shaken when the player saves an empty name
    engine::Ref<engine::ui::Button> saveButton; // Enter presses it unless a control of the window has focus
    engine::Ref<engine::ui::Text> nameText;     // the letter spaces, an empty one shown as "_"
    int maxLetters = 10;
    float shakeSeconds = 1.0f;
    float shakeStrength = 10.0f;

    int Slot() const { return slot; }
    const std::vector<std::string>& LetterSpaces() const { return letterSpaces; }
    const std::vector<std::string>& KeyboardLetters() const { return keyboardLetters; }
    std::string Name() const;

    void SetUpWindow(int slotIndex);
    // The keyboard's keys: a letter fills the next empty space; a full name takes no more.
    void AddLetter(std::string_view letter);
    void DeleteLetter();
    void SaveName();
    // Typed text while the window is open: each printable character is a key of the keyboard.
    void TypeText(std::string_view utf8);
    bool IsTyping() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void BuildKeyboard();
    engine::Routine ShakeNameSection();

    WindowManager* Window() const;
    void ShowLetters();

    engine::Subscription typedText;
    bool typing = false; // from SetUpWindow until the name is saved
    int slot = 0;
    std::vector<std::string> letterSpaces;
    std::vector<std::string> keyboardLetters; // built the first time the window is set up
    engine::RoutineSlot shake;
    engine::Vector3 shakeRest; // the row's place before the shakes in flight
};
