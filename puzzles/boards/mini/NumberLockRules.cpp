/*
 * Compares only at the code's exact length, so an entry that jumps past it stays uncompared until
 * it is reset.
 */
#include "puzzles/boards/mini/NumberLockRules.h"

NumberLockRules::Press NumberLockRules::Add(const std::string& digits) {
    if (entry.size() >= MaxEntry) return Press::Ignored;
    entry += digits;
    if (entry.size() != code.size()) return Press::Appended;
    if (entry == code) {
        open = true;
        return Press::Right;
    }
    entry.clear();
    return Press::Wrong;
}
