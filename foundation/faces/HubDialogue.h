#pragma once
#include "engine/core/Routine.h"
#include "foundation/faces/FaceSlot.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class GameController;

// The hub's dialogue box as the game code speaks through it: one line at a time, the caller
// opens it, shows the arrow, waits on WaitForInputAndCheckDialogue and closes it before the next.
// The hub (GameController) is the game's own; tests install their own through the slot.
class HubDialogue : public FaceSlot<HubDialogue, GameController> {
public:
    virtual ~HubDialogue() = default;

    virtual void OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                               const std::string& keyTextTranslate) = 0;
    virtual void ForceShowFullDialog() = 0;
    virtual void NPCDialogShowNextArrow() = 0;
    virtual engine::Routine WaitForInputAndCheckDialogue() = 0;
    virtual void CloseNPCDialog() = 0;
};

extern template class FaceSlot<HubDialogue, GameController>;
