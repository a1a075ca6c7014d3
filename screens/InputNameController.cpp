/*
 * Collects a player name letter by letter and writes it into a new save. SetUpWindow must come
 * first: it sets the slot and creates the empty spaces that AddLetter fills from the left and
 * DeleteLetter empties from the right. SaveName joins the spaces and either shakes the name
 * section, logs an error or saves and closes the window.
 */
#include "screens/InputNameController.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h" // WindowManager.h needs it complete
#include "player/PlayerController.h"
#include <cmath>

void InputNameController::SetUpWindow(int slotIndex) {
    slot = slotIndex;
    if (maxLetters < 1) {
        engine::Log::Warning("InputNameController.maxLetters must be at least 1; using 1.", &GetObject());
        maxLetters = 1;
    }
    // One string per space, not one char, so a multi-byte UTF-8 letter fits in a single space.
    // Setting up again wipes what was typed.
    letterSpaces.assign(static_cast<size_t>(maxLetters), std::string());
    // Built once and kept across later set-ups: 26 capitals, 26 small letters and 10 digits, 62
    // entries.
    if (keyboardLetters.empty()) BuildKeyboard();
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
    // Takes the first empty space; when all are full the letter is dropped without a message.
    for (std::string& space : letterSpaces)
        if (space.empty()) {
            space = std::string(letter);
            return;
        }
}

void InputNameController::DeleteLetter() {
    // Searches from the end, so the last filled space is the one cleared.
    for (auto it = letterSpaces.rbegin(); it != letterSpaces.rend(); ++it)
        if (!it->empty()) {
            it->clear();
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
    // A reference into the template, so the name and slot stay in it after the save.
    SaveData& record = defaultSavedata->save;
    record.PlayerName = name;
    record.PlayerSlot = slot;
    if (PlayerController* hero = PlayerController::Instance()) hero->coins(0);
    if (!SerializationManager::Save(&record, slot, true))
        engine::Log::Error("The new game could not be written to slot " + std::to_string(slot) + ".",
                           &GetObject());
    WindowManager* manager = window ? window.Get() : GetComponent<WindowManager>();
    if (manager) manager->CloseWindow();
}

engine::Routine InputNameController::ShakeNameSection() {
    if (!nameSection) co_return;
    const engine::Vector3 rest = nameSection->LocalPosition();
    for (float t = 0.0f; t < shakeSeconds; t += co_await engine::NextFrame{}) {
        // Falls from 1 to 0 over the shake: halfway through it is 0.5, so the swing reaches at
        // most half of shakeStrength. With shakeSeconds at 0 the loop never runs and nothing is
        // divided by it.
        const float fade = 1.0f - t / shakeSeconds;
        nameSection->SetLocalPosition(
            rest + engine::Vector3(std::sin(t * 60.0f) * shakeStrength * fade, 0.0f, 0.0f));
    }
    // The last step rarely lands exactly on the rest position, so it is set outright.
    nameSection->SetLocalPosition(rest);
}
