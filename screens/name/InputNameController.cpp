#include "screens/name/InputNameController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h" // WindowManager.h needs it complete
#include <cmath>

namespace {

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsPrintable(std::string_view character) {
    if (character.size() != 1) return true; // beyond ASCII: letters of other alphabets
    const unsigned char c = static_cast<unsigned char>(character[0]);
    // Blanks stay out: an empty letter space is what ends the name.
    return c > 0x20 && c != 0x7F;
}

bool IsWithin(const engine::Object* object, const engine::Object& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

} // namespace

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

bool InputNameController::IsTyping() const {
    const WindowManager* manager = Window();
    return typing && (!manager || manager->isItOpen);
}

void InputNameController::TypeText(std::string_view utf8) {
    if (!IsTyping()) return;
    if (!engine::Text::IsValidUtf8(utf8)) {
        engine::Log::Warning("InputNameController ignored typed text that is not valid UTF-8.", &GetObject());
        return;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length =
            std::max<std::size_t>(1, SequenceLength(static_cast<unsigned char>(utf8[at])));
        const std::string_view character = utf8.substr(at, length);
        at += length;
        if (IsPrintable(character)) AddLetter(character);
    }
}

void InputNameController::OnFrame() {
    if (!IsTyping()) return;
    if (engine::Input::GetKeyDown(engine::Key::Backspace)) DeleteLetter();
    if (!engine::Input::GetKeyDown(engine::Key::Enter)) return;
    // A focused control of the window gets the submit from the menus themselves.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    const engine::Object* focused = events ? events->CurrentSelectedGameObject() : nullptr;
    if (IsWithin(focused, GetObject())) return;
    if (engine::ui::Button* save = saveButton.Get())
        save->onClick.Invoke();
    else
        SaveName();
}

void InputNameController::SetUpWindow(int slotIndex) {
    slot = slotIndex;
    typing = true;
    if (maxLetters < 1) {
        engine::Log::Warning("InputNameController.maxLetters must be at least 1; using 1.", &GetObject());
        maxLetters = 1;
    }
    letterSpaces.assign(static_cast<size_t>(maxLetters), std::string());
    if (keyboardLetters.empty()) BuildKeyboard();
    ShowLetters();
}

void InputNameController::ShowLetters() {
    engine::ui::Text* shown = nameText.Get();
    if (!shown) return;
    std::string letters;
    for (const std::string& space : letterSpaces)
        letters += space.empty() ? std::string("_") : space;
    shown->text = letters;
}

void InputNameController::BuildKeyboard() {
    for (char c = 'A'; c <= 'Z'; ++c)
        keyboardLetters.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c)
        keyboardLetters.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        keyboardLetters.emplace_back(1, c);
}

void InputNameController::AddLetter(std::string_view letter) {
    if (letter.empty() || !engine::Text::IsValidUtf8(letter)) {
        engine::Log::Warning("InputNameController ignored a key that is not valid text.", &GetObject());
        return;
    }
    for (std::string& space : letterSpaces)
        if (space.empty()) {
            space = std::string(letter);
            ShowLetters();
            return;
        }
}

void InputNameController::DeleteLetter() {
    for (auto it = letterSpaces.rbegin(); it != letterSpaces.rend(); ++it)
        if (!it->empty()) {
            it->clear();
            ShowLetters();
            return;
        }
}

std::string InputNameController::Name() const {
    std::string name;
    for (const std::string& space : letterSpaces)
        name += space;
    return name;
}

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
        return;
    }
    // A slot below 1 names no slot button; never write a file the title cannot show.
    if (slot < 1) {
        engine::Log::Error("InputNameController was set up for slot " + std::to_string(slot) +
                               "; call SetUpWindow with a slot of 1 or more. The name was not saved.",
                           &GetObject());
        return;
    }
    SaveData& record = defaultSavedata->save;
    record.PlayerName = name;
    record.PlayerSlot = slot;
    if (HeroBody* hero = HeroBody::Current()) hero->coins(0);
    if (!SerializationManager::Save(&record, slot, true))
        engine::Log::Error("The new game could not be written to slot " + std::to_string(slot) + ".",
                           &GetObject());
    typing = false;
    if (WindowManager* manager = Window()) manager->CloseWindow();
}

engine::Routine InputNameController::ShakeNameSection() {
    if (!nameSection) co_return;
    const engine::Vector3 rest = shakeRest;
    for (float t = 0.0f; t < shakeSeconds; t += co_await engine::NextFrame{}) {
        const float fade = 1.0f - t / shakeSeconds;
        nameSection->SetLocalPosition(
            rest + engine::Vector3(std::sin(t * 60.0f) * shakeStrength * fade, 0.0f, 0.0f));
    }
    nameSection->SetLocalPosition(rest);
}
