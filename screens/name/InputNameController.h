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
class Object;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class CinematicController;
class DefaultSavedata;
class LetterButonController;
class LetterSpaceController;
class WindowManager;

// The new-game name window: the player types a name on the window's keyboard, or on a real one
// while the window is open, and a copy of the new-game template, with the name and the slot, is
// written as that slot's file. Only the keyboard's labels (A-Z, a-z, 0-9) ever enter a name.
class InputNameController final : public engine::Component {
public:
    // Neighbours in the key grid beyond the keys themselves.
    static constexpr int NoKey = -1;
    static constexpr int EraseKey = -2;
    static constexpr int OkKey = -3;
    static constexpr int KeysPerRow = 11;
    struct KeyNeighbours {
        int up = NoKey;
        int down = NoKey;
        int left = NoKey;
        int right = NoKey;
    };
    // The gamepad neighbours of key k in a keyboard of `count` keys.
    static KeyNeighbours NeighboursOf(int k, int count);

    std::shared_ptr<DefaultSavedata> defaultSavedata; // the new-game template; never written to
    engine::Ref<WindowManager> window;                // the window on this object when unset
    engine::Transform* nameSection = nullptr;         // shaken when the player saves an empty name
    engine::Ref<engine::ui::Button> saveButton; // Enter presses it unless a control of the window has focus
    engine::Ref<engine::ui::Text> nameText;     // the letter spaces, an empty one shown as "_"
    engine::Ref<engine::ui::Text> errorText;    // shown when the slot file could not be written
    engine::Ref<CinematicController> controllerButons; // the title menu, whose slot buttons are refreshed
    std::vector<engine::Ref<LetterSpaceController>> nameSpaces; // optional, in reading order
    engine::Ref<engine::Object> keboard;                        // parent of the keys
    bool spawnKeys = true;   // keys made from keyTemplate, else keboard's children
    std::string keyTemplate; // template name of one key
    engine::Ref<engine::ui::Button> _eraseButton;
    engine::Ref<engine::ui::Button> _okButton;
    int maxNameCharacters = 12;
    float shakeSeconds = 1.0f;
    float shakeStrength = 20.0f;

    int Slot() const { return currIndex; }
    int CurrentLetterIndex() const { return currentLetterIndex; }
    const std::vector<std::string>& LetterSpaces() const { return letterSpaces; }
    const std::vector<std::string>& KeyboardLetters() const { return keboardLetters; }
    const std::vector<engine::Ref<LetterButonController>>& Keys() const { return keys; }
    std::string Name() const;

    void SetUpWindow(int slotIndex);
    // Types keyboard label `index` at the cursor; at the last space further keys overwrite it.
    void AddLetter(int index);
    // A label typed by its text; anything that is no label of the keyboard is refused.
    void AddLetter(std::string_view letter);
    void EraseLetter();
    void SaveName();
    void CloseWindow();
    // Typed text while the window is open: each character that is a key of the keyboard.
    void TypeText(std::string_view utf8);
    bool IsTyping() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void BuildKeyboard();
    void SetNavigation();
    engine::Routine ShakeNameSection();

    WindowManager* Window() const;
    void ShowLetters();
    void ShowError(bool shown);

    engine::Subscription typedText;
    bool typing = false; // from SetUpWindow until the name is saved
    bool keyboardSet = false;
    int currIndex = 0;
    int currentLetterIndex = 0;
    std::vector<std::string> letterSpaces;
    std::vector<std::string> keboardLetters;
    std::vector<engine::Ref<LetterButonController>> keys;
    engine::RoutineSlot shake;
    engine::Vector3 shakeRest; // the row's place before the shakes in flight
};
