#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include <string>
#include <string_view>

namespace engine::ui {

class Graphic;
class Text;

// A one-line field for typed text. It takes the typing while it is the selection (a click, a tap
// or a move onto it); the platform's typed text (or a script's text lines) is added at the end,
// Backspace takes the last character, Enter submits and lets the typing go. Control characters and
// broken UTF-8 never enter the text, and at most characterLimit characters (code points) are kept.
class InputField final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Text> textComponent;  // shows the text, with the caret while typing
    Ref<Graphic> placeholder; // shown while the text is empty and the field is not typed in
    int characterLimit = 0;   // 0: no limit
    std::string caretCharacter = "|";
    float caretBlinkRate = 1.0f; // blinks a second, in unscaled time; 0 keeps the caret on

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;  // Enter while typing
    Event<const std::string&> onEndEdit; // the typing ends, by Enter or by losing the selection

    const std::string& GetText() const { return value; }
    // Sets the text (cleaned and cut to the limit) and raises onValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterCount() const;

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // What typing does, for code that feeds the field itself; ignored while it is not focused.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();

    // `text` without control characters and malformed UTF-8, cut to `limit` code points (0: none).
    static std::string Clean(std::string_view text, int limit);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Show();

    std::string value;
    bool focused = false;
    long long endedOnFrame = -1;   // the Enter that ended the typing is not the submit that starts it
    long long focusedOnFrame = -1; // nor is the one that started it the one that ends it
    double blinkFrom = 0.0;        // the caret's blink starts over at each key
    Subscription typed;
};

} // namespace engine::ui
