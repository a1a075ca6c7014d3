#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Culture-invariant text helpers: a dot for decimals whatever the user's locale; strings are UTF-8.
namespace Text {

// "{0}_{1}" style formatting; arguments are already strings. A placeholder without an argument stays.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

std::string FromInt(long long value);
// Shortest form that reads back to the same float ("0.5", "2", "-1.25").
std::string FromFloat(float value);
// Fixed number of decimals ("3.14" for 2).
std::string FromFloatFixed(double value, int decimals);

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string RemoveWhitespace(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view fragment);

bool IsValidUtf8(std::string_view text);
// Number of code points; invalid bytes count one each.
int CodePointCount(std::string_view text);

} // namespace Text
} // namespace engine
