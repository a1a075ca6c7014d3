/*
 * Edits UTF-8 text: holds the value, the focus and what the text component shows. New text comes
 * in through SetText or Type, and both pass it through Clean before Show refreshes the display.
 * Typed characters arrive by subscription, while OnFrame polls Backspace and Enter. A click, a
 * submit or being selected starts the editing; Enter, deselection, losing interactability or
 * deactivation ends it. The frame numbers stored at its start and end keep one Enter press from
 * doing both.
 */
#include "engine/ui/InputField.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include <cmath>

namespace engine::ui {

namespace {

// The length of the well-formed UTF-8 code point at the start of `text`, or 0.
std::size_t CodePointLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads a byte before checking the size, so the text must not be empty; the loop in Clean
    // ensures that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned int point = 0;
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2 and
    // two-byte points need no overlong check later.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and points beyond Unicode are no characters.
    if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000) || point > 0x10FFFF ||
        (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(std::string_view point) {
    const auto lead = static_cast<unsigned char>(point[0]);
    if (point.size() == 1) return lead < 0x20 || lead == 0x7F;
    // C1 controls, U+0080 to U+009F.
    return point.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(point[1]) < 0xA0;
}

// Counts the bytes that are not continuation bytes, which equals the number of code points only in
// well-formed text such as Clean returns.
int CountCodePoints(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    return count;
}

} // namespace

// The limit is in code points, not bytes, and 0 or less means no limit.
std::string InputField::Clean(std::string_view text, int limit) {
    std::string kept;
    int count = 0;
    while (!text.empty()) {
        const std::size_t length = CodePointLength(text);
        if (length == 0) {
            // Drops a single byte and tries again at the next, so valid text after a damaged
            // sequence is kept.
            text.remove_prefix(1);
            continue;
        }
        const std::string_view point = text.substr(0, length);
        text.remove_prefix(length);
        // Skipped before the limit is checked, so control characters use up no room. Tabs and line
        // breaks are dropped here too.
        if (IsControl(point)) continue;
        if (limit > 0 && count >= limit) break;
        kept += point;
        ++count;
    }
    return kept;
}

int InputField::CharacterCount() const {
    return CountCodePoints(value);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    value = Clean(text, characterLimit);
    Show();
}

void InputField::SetText(std::string_view text) {
    const std::string before = value;
    SetTextWithoutNotify(text);
    // Compared after cleaning, so a text that cleans to the value already held raises nothing.
    if (value != before) onValueChanged.Invoke(value);
}

void InputField::ActivateInputField() {
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    // Restarts the blink, so the caret is visible from the first moment.
    blinkFrom = Time::UnscaledTimePrecise();
    focusedOnFrame = Time::FrameCount();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event is raised: a listener that deactivates the field again returns at
    // once, and the end is reported once.
    focused = false;
    endedOnFrame = Time::FrameCount();
    Show();
    onEndEdit.Invoke(value);
}

void InputField::Type(std::string_view utf8) {
    if (!focused || !IsInteractable()) return;
    const int room = characterLimit > 0 ? characterLimit - CharacterCount() : 0;
    // A full field must stop here, because Clean would take a room of 0 as no limit. With a limit
    // of 10 and 8 characters held, room is 2 and typing "abc" adds "ab".
    if (characterLimit > 0 && room <= 0) return;
    const std::string added = Clean(utf8, room);
    if (added.empty()) return;
    value += added;
    blinkFrom = Time::UnscaledTimePrecise(); // the caret shows at once after a key
    Show();
    onValueChanged.Invoke(value);
}

void InputField::Backspace() {
    if (!focused || !IsInteractable() || value.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole code point goes and the
    // value stays well formed. A separate combining accent is removed before its letter.
    std::size_t cut = value.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0u) == 0x80u)
        --cut;
    value.erase(cut);
    blinkFrom = Time::UnscaledTimePrecise();
    Show();
    onValueChanged.Invoke(value);
}

void InputField::Submit() {
    if (!focused) return;
    // A copy, so a listener that changes the field's text does not alter the string it was handed.
    // The end-edit event that follows carries the value as it is by then.
    const std::string submitted = value;
    onSubmit.Invoke(submitted);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSubmit(PointerEventData&) {
    // While typing, Enter is read from the keyboard (a bound space is a character then); the
    // press that just ended the typing must not start it again.
    if (focused || endedOnFrame == Time::FrameCount()) return;
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnActivate() {
    // The callback captures this, so OnDeactivate releases the subscription; Type ignores text
    // while the field is not focused.
    typed = GetRuntime().GetSystem<InputSystem>().onText.Subscribe(
        [this](const std::string& text) { Type(text); });
    // Applies the rules and the current limit to text already held, without raising
    // onValueChanged.
    value = Clean(value, characterLimit);
    Show();
}

void InputField::OnDeactivate() {
    typed.Release();
    // Silent: what listens to the end of an edit may be going away with this object.
    focused = false;
    Show();
    Selectable::OnDeactivate();
}

void InputField::OnFrame() {
    if (!focused) return;
    // A field that becomes non-interactable during editing ends it through the normal path, so
    // onEndEdit is raised.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    // The Enter that started the typing in this frame does not end it.
    if (Input::GetKeyDown(Key::Enter) && focusedOnFrame != Time::FrameCount()) Submit();
}

void InputField::OnLateFrame() {
    // A blinking caret changes with time alone and needs refreshing each frame; a steady one is
    // covered by the other calls to Show.
    if (focused && caretBlinkRate > 0.0f) Show();
}

void InputField::Show() {
    // The placeholder hides as soon as the field has focus, even before anything is typed.
    if (Graphic* hint = placeholder.Get()) hint->GetObject().SetActive(value.empty() && !focused);
    Text* shown = textComponent.Get();
    if (!shown) return;
    // Typed text is shown as it stands: a "<" typed is no style tag.
    shown->richText = false;
    bool caret = focused;
    if (caret && caretBlinkRate > 0.0f) {
        const double since = Time::UnscaledTimePrecise() - blinkFrom;
        // The caret shows in the first half of each cycle: at a rate of 2, after 0.3 s the phase
        // is 0.6 and it is hidden, after 0.6 s the phase is 0.2 and it shows.
        caret = std::fmod(since * caretBlinkRate, 1.0) < 0.5;
    }
    // The caret is added to the displayed string only, so it never enters the value, its count or
    // its events.
    shown->text = caret ? value + caretCharacter : value;
}

} // namespace engine::ui
