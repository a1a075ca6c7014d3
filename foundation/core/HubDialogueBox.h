#pragma once
#include "engine/core/Routine.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class DialogueSFXManager;
class GameController;

// The hub's dialogue box: one spoken line at a time, typed out with voice blips into the box
// objects the scene gives the hub. The hub owns it and runs its sequences.
class HubDialogueBox {
public:
    explicit HubDialogueBox(GameController& hub) : hub(hub) {}

    void OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                       const std::string& keyTextTranslate);
    void ForceShowFullDialog();
    void NPCDialogShowNextArrow();
    engine::Routine WaitForInputAndCheckDialogue();
    void CloseNPCDialog();

private:
    engine::Routine AnimateDialogueText(std::string npc);
    DialogueSFXManager* VoiceBlips() const;

    GameController& hub;
};
