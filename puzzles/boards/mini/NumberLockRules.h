#pragma once
#include <string>
#include <utility>

// The number-code lock: digits grow an entry that is compared once it has the code's length.
class NumberLockRules {
public:
    enum class Press { Ignored, Appended, Wrong, Right };
    static constexpr std::size_t MaxEntry = 8;

    explicit NumberLockRules(std::string code = {}) : code(std::move(code)) {}

    // A wrong entry of the code's length empties itself; the right one opens the lock, and later
    // digits go on growing the entry up to its limit without a second compare.
    Press Add(const std::string& digits);
    void ResetEntry() { entry.clear(); }
    const std::string& Entry() const { return entry; }
    const std::string& Code() const { return code; }
    bool IsOpen() const { return open; }

private:
    std::string code;
    std::string entry;
    bool open = false;
};
