/*
 * Picks one display at random and asks it to show; an empty list or an unset entry shows nothing.
 */
#include "npc/speech/RandomDialogue.h"
#include "engine/core/Random.h"
#include "npc/speech/SingleDialogueDisplay.h"

void RandomDialogue::ShowRandomDialogue() {
    if (dialogues.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(dialogues.size()));
    if (SingleDialogueDisplay* display = dialogues[static_cast<std::size_t>(pick)].Get())
        display->ShowDialogue();
}
