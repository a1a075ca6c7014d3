#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// An object that speaks its hint lines through the dialogue box, one after another, the hero held
// meanwhile.
class HintDialogRoutine final : public engine::Component {
public:
    static constexpr const char* HeroKey = "HintDialogRoutine";
    static constexpr const char* SpeakerId = "h";
    static constexpr float LineShownSeconds = 1.0f;
    static constexpr float BetweenLinesSeconds = 0.4f;

    std::vector<std::string> dialogKeys;
    engine::Ref<engine::SpriteRenderer> dialogSpriteRenderer; // its current picture heads the lines
    bool isOnRoutine = false;

    // Ignored while the lines run.
    void RunDialogs();

protected:
    void OnDeactivate() override;

private:
    engine::Routine Dialogs();
    void Exit();

    engine::RoutineSlot routine;
    ScriptedSceneHold hold{HeroKey};
    bool lineOpen = false;
};
