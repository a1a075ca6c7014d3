/*
 * Lets the player enter a name for a new game, from an on-screen keyboard or a real one, and
 * writes the new save. SetUpWindow must come first: it sets the slot, sizes letterSpaces and, the
 * first time, builds the keys and their navigation. Letters from both sources end in
 * AddLetter(int), which fills the space at currentLetterIndex, and ShowLetters redraws after each
 * change. SaveName joins the spaces, copies the template and writes it; the typing flag then shuts
 * off input until the next set-up.
 */
#include "screens/name/InputNameController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/core/CinematicController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h" // WindowManager.h needs it complete
#include "screens/name/LetterButonController.h"
#include "screens/name/LetterSpaceController.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The root counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::Object* object, const engine::Object& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// The order fixes each key's index: A to Z are 0 to 25, a to z are 26 to 51, 1 to 9 are 52 to 60,
// and 0 comes last at 61. Keys already laid out in the scene must follow the same order.
std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (char c = 'A'; c <= 'Z'; ++c)
        labels.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c)
        labels.emplace_back(1, c);
    for (char c = '1'; c <= '9'; ++c)
        labels.emplace_back(1, c);
    labels.emplace_back("0");
    return labels;
}

engine::ui::Selectable* SelectableOf(int neighbour,
                                     const std::vector<engine::Ref<LetterButonController>>& keys,
                                     engine::ui::Button* erase, engine::ui::Button* ok) {
    // The two special keys are compared before the range check, which would otherwise treat them
    // as ordinary indices.
    if (neighbour == InputNameController::EraseKey) return erase;
    if (neighbour == InputNameController::OkKey) return ok;
    if (neighbour < 0 || neighbour >= static_cast<int>(keys.size())) return nullptr;
    const LetterButonController* key = keys[static_cast<std::size_t>(neighbour)].Get();
    return key ? key->Button() : nullptr;
}

} // namespace

// Works out where the focus goes from key k, with rows counted from 0. It is laid out for 62 keys:
// at eleven to a row, row 5 holds only columns 0 to 6 and ends with key 61. A direction that leads
// nowhere keeps its default.
InputNameController::KeyNeighbours InputNameController::NeighboursOf(int k, int count) {
    KeyNeighbours around;
    if (k < 0 || k >= count) return around;
    const int row = k / KeysPerRow;
    const int column = k % KeysPerRow;
    // Guards against a keyboard with fewer keys than the layout expects: a target past the end
    // becomes NoKey.
    auto key = [count](int at) { return at >= 0 && at < count ? at : NoKey; };
    if (row > 0) around.up = key(k - KeysPerRow);
    if (row < 4)
        around.down = key(k + KeysPerRow);
    else if (row == 4)
        around.down = column <= 6 ? key(k + KeysPerRow) : EraseKey;
    else
        around.down = OkKey;
    if (column > 0) around.left = key(k - 1);
    if (row == 5 && column == 6)
        around.right = EraseKey;
    else if (column < KeysPerRow - 1)
        around.right = key(k + 1);
    return around;
}

// Text is listened to only while the component is active; OnDeactivate ends the subscription.
void InputNameController::OnActivate() {
    typedText = GetRuntime().GetSystem<engine::InputSystem>().onText.Subscribe(
        [this](const std::string& text) { TypeText(text); });
}

void InputNameController::OnDeactivate() {
    typedText.Release();
}

WindowManager* InputNameController::Window() const {
    return window ? window.Get() : GetComponent<WindowManager>();
}

// Needs both the flag from SetUpWindow and an open window, so keys pressed elsewhere do not change
// the name. Without a window manager the flag alone decides.
bool InputNameController::IsTyping() const {
    const WindowManager* manager = Window();
    return typing && (!manager || manager->isItOpen);
}

void InputNameController::TypeText(std::string_view utf8) {
    if (!IsTyping()) return;
    // Goes byte by byte. In UTF-8 every byte of a character beyond ASCII is 0x80 or more, so such
    // a character is dropped whole: "Zoé" enters Z and o. The cast matters because std::isalnum is
    // undefined for negative values.
    for (char c : utf8) {
        // Blanks, controls and characters beyond the keyboard's labels never enter a name.
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) continue;
        AddLetter(std::string_view(&c, 1));
    }
}

void InputNameController::OnFrame() {
    if (!IsTyping()) return;
    if (engine::Input::GetKeyDown(engine::Key::Backspace)) EraseLetter();
    if (!engine::Input::GetKeyDown(engine::Key::Enter)) return;
    // A focused control of the window gets the submit from the menus themselves.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    const engine::Object* focused = events ? events->CurrentSelectedGameObject() : nullptr;
    if (IsWithin(focused, GetObject())) return;
    // Goes through the button so that everything bound to its click runs; SaveName is called
    // directly only when there is no button.
    if (engine::ui::Button* save = saveButton.Get())
        save->onClick.Invoke();
    else
        SaveName();
}

void InputNameController::SetUpWindow(int slotIndex) {
    currIndex = slotIndex;
    currentLetterIndex = 0;
    typing = true;
    if (maxNameCharacters < 1) {
        engine::Log::Warning("InputNameController.maxNameCharacters must be at least 1; using 1.",
                             &GetObject());
        // At least one space keeps currentLetterIndex 0 valid, which the later indexing relies on.
        maxNameCharacters = 1;
    }
    letterSpaces.assign(static_cast<size_t>(maxNameCharacters), std::string());
    ShowError(false);
    ShowLetters();
    // The keys are built once per component; later set-ups only reset the name, the slot and the
    // error.
    if (keyboardSet) return;
    keyboardSet = true;
    BuildKeyboard();
    SetNavigation();
}

// Spaces beyond the name's length are blanked. The single-line text marks empty spaces with an
// underscore, so "Ab" in five spaces reads "Ab___".
void InputNameController::ShowLetters() {
    for (std::size_t i = 0; i < nameSpaces.size(); ++i)
        if (LetterSpaceController* space = nameSpaces[i].Get())
            if (engine::ui::Text* letter = space->letterText.Get())
                letter->text = i < letterSpaces.size() ? letterSpaces[i] : std::string();
    engine::ui::Text* shown = nameText.Get();
    if (!shown) return;
    std::string letters;
    for (const std::string& space : letterSpaces)
        letters += space.empty() ? std::string("_") : space;
    shown->text = letters;
}

void InputNameController::ShowError(bool shown) {
    if (engine::ui::Text* error = errorText.Get()) error->GetObject().SetActive(shown);
}

// Either spawns a key for each label or takes over the children already under the keyboard object,
// in child order.
void InputNameController::BuildKeyboard() {
    keboardLetters = Labels();
    keys.clear();
    engine::Object* parent = keboard.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < keboardLetters.size(); ++i) {
        engine::Object* key = nullptr;
        if (spawnKeys) {
            key = GetRuntime().InstantiateAsChild(keyTemplate, parent->transform);
        } else if (static_cast<int>(i) < parent->transform.ChildCount()) {
            key = &parent->transform.GetChild(static_cast<int>(i))->GetObject();
        }
        // Stops at the first missing key instead of skipping it, so that a key's place in keys
        // stays equal to its label's index; NeighboursOf depends on that.
        if (!key) break;
        LetterButonController* button = key->GetComponent<LetterButonController>();
        if (!button) button = &key->AddComponent<LetterButonController>();
        button->index = static_cast<int>(i);
        if (engine::ui::Text* label = button->displayText.Get()) label->text = keboardLetters[i];
        button->controller = engine::Ref<InputNameController>(this);
        key->name = "LetterButon_" + keboardLetters[i];
        keys.emplace_back(button);
    }
}

// Needs the keys from BuildKeyboard. The navigation is copied, changed and written back, which
// keeps its other settings.
void InputNameController::SetNavigation() {
    const int count = static_cast<int>(keys.size());
    for (int k = 0; k < count; ++k) {
        LetterButonController* key = keys[static_cast<std::size_t>(k)].Get();
        engine::ui::Button* button = key ? key->Button() : nullptr;
        if (!button) continue;
        const KeyNeighbours around = NeighboursOf(k, count);
        engine::ui::Navigation moves = button->navigation;
        moves.mode = engine::ui::NavigationMode::Explicit;
        auto at = [&](int neighbour) {
            return engine::Ref<engine::ui::Selectable>(
                SelectableOf(neighbour, keys, _eraseButton.Get(), _okButton.Get()));
        };
        moves.selectOnUp = at(around.up);
        moves.selectOnDown = at(around.down);
        moves.selectOnLeft = at(around.left);
        moves.selectOnRight = at(around.right);
        button->navigation = moves;
    }
}

void InputNameController::AddLetter(int index) {
    // The labels may be needed before BuildKeyboard has run, so they are made on demand.
    if (keboardLetters.empty()) keboardLetters = Labels();
    if (index < 0 || index >= static_cast<int>(keboardLetters.size())) {
        engine::Log::Warning("InputNameController has no key " + std::to_string(index) + ".", &GetObject());
        return;
    }
    if (letterSpaces.empty()) return;
    letterSpaces[static_cast<std::size_t>(currentLetterIndex)] =
        keboardLetters[static_cast<std::size_t>(index)];
    // The index stops at the last space, so further letters replace the last one: with three
    // spaces, typing A, B, C, D leaves "ABD".
    currentLetterIndex = std::min(currentLetterIndex + 1, static_cast<int>(letterSpaces.size()) - 1);
    ShowLetters();
}

// Turns a typed letter into its key index, so that real and on-screen keys share one path. The
// match is exact and tells upper from lower case.
void InputNameController::AddLetter(std::string_view letter) {
    if (keboardLetters.empty()) keboardLetters = Labels();
    const auto found = std::find(keboardLetters.begin(), keboardLetters.end(), letter);
    if (found == keboardLetters.end()) {
        engine::Log::Warning("InputNameController ignored a key that is no letter of its keyboard.",
                             &GetObject());
        return;
    }
    AddLetter(static_cast<int>(found - keboardLetters.begin()));
}

void InputNameController::EraseLetter() {
    if (letterSpaces.empty()) return;
    const int last = static_cast<int>(letterSpaces.size()) - 1;
    // The index points at the next free space, except when the name is full, where it points at
    // the last letter. With three spaces, "AB" steps back from 2 to 1 and clears B, while "ABC"
    // clears C in place and stays at 2.
    if (currentLetterIndex < last || letterSpaces[static_cast<std::size_t>(last)].empty())
        currentLetterIndex = std::max(currentLetterIndex - 1, 0);
    letterSpaces[static_cast<std::size_t>(currentLetterIndex)].clear();
    ShowLetters();
}

std::string InputNameController::Name() const {
    std::string name;
    for (const std::string& space : letterSpaces)
        name += space;
    return name;
}

// Every refusal leaves typing on and the letters in place, so the player can go on from there. An
// empty name is answered with a shake, the other failures with the error text.
void InputNameController::SaveName() {
    const std::string name = Name();
    if (name.empty()) {
        // A shake cut short by this one left the row off its place: the new one shakes about the
        // place the row had before any shake.
        if (!shake.IsRunning() && nameSection) shakeRest = nameSection->LocalPosition();
        shake = StartRoutine(ShakeNameSection());
        return;
    }
    if (!defaultSavedata) {
        engine::Log::Error("InputNameController has no DefaultSavedata template; the name was not saved.",
                           &GetObject());
        ShowError(true);
        return;
    }
    // A slot below 1 names no slot button; never write a file the title cannot show.
    if (currIndex < 1) {
        engine::Log::Error("InputNameController was set up for slot " + std::to_string(currIndex) +
                               "; call SetUpWindow with a slot of 1 or more. The name was not saved.",
                           &GetObject());
        ShowError(true);
        return;
    }
    // A copy: the template stays the same for every new game.
    SaveData record = defaultSavedata->save;
    record.PlayerName = name;
    record.PlayerSlot = currIndex;
    if (HeroBody* hero = HeroBody::Current()) hero->coins(0);
    if (!SerializationManager::Save(&record, currIndex, true)) {
        // The window stays open with the name typed, so the player can try again or cancel.
        engine::Log::Error("The new game could not be written to slot " + std::to_string(currIndex) +
                               "; the name window stays open.",
                           &GetObject());
        ShowError(true);
        return;
    }
    ShowError(false);
    // Ends the input before the window closes, so a late key cannot change the name or save it
    // again.
    typing = false;
    engine::Log::Info("A new game named " + name + " was written to slot " + std::to_string(currIndex) + ".",
                      &GetObject());
    if (CinematicController* title = controllerButons.Get()) title->UpdateAllButons();
    if (WindowManager* manager = Window()) manager->CloseWindow();
}

// Leaves without saving. The hub closes the window when there is one; the window's own manager is
// used only without a hub.
void InputNameController::CloseWindow() {
    currentLetterIndex = 0;
    for (std::string& space : letterSpaces)
        space.clear();
    ShowLetters();
    typing = false;
    if (HubWindows* hub = HubWindows::Current())
        hub->CloseNameEntryWindow();
    else if (WindowManager* manager = Window())
        manager->CloseWindow();
}

engine::Routine InputNameController::ShakeNameSection() {
    if (!nameSection) co_return;
    const engine::Vector3 rest = shakeRest;
    // The awaited value is added to t after each frame. With shakeSeconds at zero or less the loop
    // does not run, so the division inside it never sees a zero.
    for (float t = 0.0f; t < shakeSeconds; t += co_await engine::NextFrame{}) {
        // Falls from 1 to 0 over the shake: halfway through, the swing is at most half of
        // shakeStrength.
        const float fade = 1.0f - t / shakeSeconds;
        nameSection->SetLocalPosition(
            rest + engine::Vector3(std::sin(t * 60.0f) * shakeStrength * fade, 0.0f, 0.0f));
    }
    // The last frame rarely lands exactly on the rest position, so the row is put back there.
    nameSection->SetLocalPosition(rest);
}
