#pragma once
#include "engine/core/Routine.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class GameController;

// The hub's dialogue box as the game code speaks through it: one line at a time, the caller
// opens it, shows the arrow, waits on WaitForInputAndCheckDialogue and closes it before the next.
// The hub (GameController) is the game's own; tests install their own.
class HubDialogue {
public:
    virtual ~HubDialogue() = default;

    // The installed face, else the hub; null when there is neither.
    static HubDialogue* Current();
    // Null puts the game's own back. The caller keeps `face` alive while installed.
    static void Install(HubDialogue* face) { installed = face; }
    // The face of a hub the caller already holds; null for null.
    static HubDialogue* Of(GameController* hub);

    virtual void OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                               const std::string& keyTextTranslate) = 0;
    virtual void ForceShowFullDialog() = 0;
    virtual void NPCDialogShowNextArrow() = 0;
    virtual engine::Routine WaitForInputAndCheckDialogue() = 0;
    virtual void CloseNPCDialog() = 0;

private:
    static inline HubDialogue* installed = nullptr;
};
