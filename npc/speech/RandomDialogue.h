#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class SingleDialogueDisplay;

// Shows one of its displays, chosen at random.
class RandomDialogue final : public engine::Component {
public:
    std::vector<engine::Ref<SingleDialogueDisplay>> dialogues;

    void ShowRandomDialogue();
};
