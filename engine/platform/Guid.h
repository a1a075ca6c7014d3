#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A random identifier in the 36-character form: 8-4-4-4-12 lower-case hexadecimal digits joined by
// hyphens (version 4, variant 1). Converts to std::string where one is wanted.
class Guid {
public:
    static Guid NewGuid();
    // Only the exact lower-case form counts; anything else (upper case, braces, spaces) is refused.
    static bool IsValid(std::string_view text);

    const std::string& ToString() const { return text; }
    operator std::string() const { return text; }

private:
    explicit Guid(std::string text) : text(std::move(text)) {}
    std::string text;
};

} // namespace engine
