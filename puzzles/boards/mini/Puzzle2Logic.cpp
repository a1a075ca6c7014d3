/*
 * Joins the code lock's rules to its texts: buttons reach it through the static obj, and Add shows
 * the entry or settles the result.
 */
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

Puzzle2Logic* Puzzle2Logic::obj = nullptr;

void Puzzle2Logic::OnCreate() {
    obj = this;
}

void Puzzle2Logic::OnDestroy() {
    // A later instance may have taken obj over, and it must not be cleared by this one.
    if (obj == this) obj = nullptr;
}

void Puzzle2Logic::OnActivate() {
    rules = NumberLockRules(winnerNumber);
    ResetText();
}

void Puzzle2Logic::Add(const std::string& number) {
    // A code changed since activation starts a new lock, dropping the digits entered so far.
    if (rules.Code() != winnerNumber) rules = NumberLockRules(winnerNumber);
    const NumberLockRules::Press press = rules.Add(number);
    if (press == NumberLockRules::Press::Ignored) return;
    actualNumber = rules.Entry();
    if (press == NumberLockRules::Press::Appended) {
        ActualInputText();
        return;
    }
    CheckWinner();
}

void Puzzle2Logic::ActualInputText() {
    if (inputText) inputText->text = actualNumber;
}

void Puzzle2Logic::CheckWinner() {
    // After a wrong code the rules have already emptied the entry, so this fails and the text is
    // cleared.
    if (rules.IsOpen() && actualNumber == winnerNumber) {
        ActualInputText();
        if (winnerText) winnerText->SetActive(true);
        Opened.Invoke();
        return;
    }
    ResetText();
}

void Puzzle2Logic::ResetText() {
    rules.ResetEntry();
    actualNumber.clear();
    ActualInputText();
}
