#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "puzzles/boards/mini/NumberLockRules.h"
#include <string>

namespace engine::ui {
class Text;
}

// The number-code lock on a scene: its buttons reach it through `obj`, so a scene holds one.
class Puzzle2Logic final : public engine::Component {
public:
    static Puzzle2Logic* obj;

    engine::Ref<engine::ui::Text> inputText;
    std::string winnerNumber;
    engine::Ref<engine::Object> winnerText;
    std::string actualNumber;
    // Raised when the right code shows the winner, for the room that pays for it.
    engine::Event<> Opened;

    // What a number button appends, compared once the entry has the code's length.
    void Add(const std::string& number);
    void ActualInputText();
    void CheckWinner();
    void ResetText();
    bool IsOpen() const { return rules.IsOpen(); }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    NumberLockRules rules;
};
