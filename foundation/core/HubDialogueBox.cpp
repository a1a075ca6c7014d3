/*
 * Drives the NPC dialogue box: fills in portrait, text and name, reveals the line character by
 * character with voice sounds, and lets a key press complete it. The widgets and state belong to
 * the hub. IsDialogueAnimating links the parts: the typing routine raises it, the routine's end or
 * ForceShowFullDialog lowers it, and WaitForInputAndCheckDialogue reads it to decide what a key
 * press means.
 */
#include "foundation/core/HubDialogueBox.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "npc/dialogue/DialogueSFXManager.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The typewriter counts code points; a broken byte counts as one replacement character.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the lead byte announces; 4 marks a byte that cannot start a
        // character.
        const std::size_t extra = lead < 0x80           ? 0
                                  : (lead >> 5) == 0x6  ? 1
                                  : (lead >> 4) == 0xE  ? 2
                                  : (lead >> 3) == 0x1E ? 3
                                                        : 4;
        // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, C3 & 1F gives 3, and
        // (3 << 6) | 29 gives E9, the letter é.
        char32_t code = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
        bool valid = extra < 4 && i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips only the bad byte, so a good character right after it is still decoded.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

} // namespace

DialogueSFXManager* HubDialogueBox::VoiceBlips() const {
    if (DialogueSFXManager* blips = hub.dialogueSFXManager.Get()) return blips;
    // The result of the search is not stored, so it is repeated on each call while the hub's
    // handle is empty.
    std::vector<DialogueSFXManager*> found = hub.GetRuntime().FindObjectsOfType<DialogueSFXManager>(false);
    return found.empty() ? nullptr : found.front();
}

void HubDialogueBox::OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                                   const std::string& keyTextTranslate) {
    if (engine::Object* arrow = hub.npcDialogInteractionArrow.Get()) arrow->SetActive(false);
    if (engine::ui::Image* portrait = hub.npcDialogImage.Get()) {
        // The null test must come before the move below, which empties npcImage.
        portrait->GetObject().SetActive(npcImage != nullptr);
        portrait->sprite = std::move(npcImage);
    }
    if (TextTranslate* line = hub.npcDialogText.Get()) {
        if (line->translatableObjects.empty())
            engine::Log::Warning("The dialogue text of " + hub.GetObject().name +
                                     " has no entry; the line \"" + keyTextTranslate + "\" cannot show.",
                                 &hub.GetObject());
        line->ChangeKeyAt0(keyTextTranslate);
        line->TranslateTexts();
    }
    if (engine::Object* box = hub.npcDialogWindow.Get()) box->SetActive(true);
    hub.animatedDialogueRoutine = hub.StartRoutine(AnimateDialogueText(NPCNameID));

    const NPCInfo* speaker = hub.NPCDictionary ? hub.NPCDictionary->Find(NPCNameID) : nullptr;
    if (engine::ui::Text* name = hub.npcDialogName.Get()) name->text = speaker ? speaker->name : "???";
}

// npc is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine HubDialogueBox::AnimateDialogueText(std::string npc) {
    const float speed = hub.dialogTextAnimationSpeed;
    if (engine::ui::Text* text = hub.npcDialogTextElement.Get()) text->maxVisibleCharacters = 0;
    float elapsed = 0.0f;
    int revealed = 0;
    hub.IsDialogueAnimating = true;
    if (DialogueSFXManager* blips = VoiceBlips()) blips->InitializeNpc(npc);
    bool shortOfFull = true;

    while (shortOfFull) {
        engine::ui::Text* text = hub.npcDialogTextElement.Get();
        const std::u32string characters = text ? DecodeUtf8(text->text) : std::u32string();
        const int length = static_cast<int>(characters.size());
        // Unscaled time keeps the line typing while game time is slowed or paused.
        elapsed += engine::Time::UnscaledDeltaTime();
        int target = static_cast<int>(std::floor(elapsed * speed));
        // At 30 characters a second, 0.5 s gives 15. For a 10-character line that exceeds 9, so
        // this is the last pass; the count is cut to 9 and the tenth character appears when the
        // limit is lifted after the loop.
        if (target > length - 1) shortOfFull = false;
        // An empty line shows nothing rather than a negative count.
        target = std::max(0, std::min(target, length - 1));
        if (text) text->maxVisibleCharacters = target;
        DialogueSFXManager* blips = VoiceBlips();
        // A slow frame can reveal several characters at once: going from 3 to 6 sounds 3, 4 and 5.
        for (int i = revealed; i < target; ++i)
            if (blips) blips->DoSound(characters[static_cast<std::size_t>(i)]);
        revealed = target;
        co_await engine::NextFrame{};
    }

    if (DialogueSFXManager* blips = VoiceBlips()) blips->Stop();
    if (engine::ui::Text* text = hub.npcDialogTextElement.Get()) text->maxVisibleCharacters = INT_MAX;
    hub.IsDialogueAnimating = false;
}

void HubDialogueBox::ForceShowFullDialog() {
    // The routine is stopped first, or its next pass would overwrite the full count. Stopping it
    // also skips its own ending, so the flag is lowered here.
    hub.animatedDialogueRoutine.Stop();
    hub.animatedDialogueRoutine.Reset();
    if (engine::ui::Text* text = hub.npcDialogTextElement.Get())
        text->maxVisibleCharacters = static_cast<int>(DecodeUtf8(text->text).size());
    hub.IsDialogueAnimating = false;
}

void HubDialogueBox::NPCDialogShowNextArrow() {
    if (engine::Object* arrow = hub.npcDialogInteractionArrow.Get()) arrow->SetActive(true);
}

engine::Routine HubDialogueBox::WaitForInputAndCheckDialogue() {
    // Awaited by other components' sequences, so it may outlive the hub (a return to the title):
    // it then ends instead of reading a box that is gone.
    const engine::Ref<GameController> owner(&hub);
    while (owner) {
        if (engine::Input::AnyKeyDown()) {
            if (!hub.IsDialogueAnimating) co_return;
            // A press during typing only completes the line. The wait for the next frame then
            // keeps the same press from also ending the loop; a later one does that.
            ForceShowFullDialog();
        }
        co_await engine::NextFrame{};
    }
}

void HubDialogueBox::CloseNPCDialog() {
    // Ends the typing before hiding the box, so no routine keeps running and the flag is down for
    // the next line.
    ForceShowFullDialog();
    if (engine::Object* box = hub.npcDialogWindow.Get()) box->SetActive(false);
}
