#pragma once
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// JSON of plain records. A record declares its fields once, in order, and the same declaration
// serves writing and reading:
//
//     template <class V> void VisitFields(V& v) { v.Field("ID", ID); v.Field("List", List); v.Skip("Map"); }
//
// Field types: int, float, double, bool, std::string, enums (as numbers), nested records and
// std::vector of any of these. A field that is never written is simply not visited (or named with
// Skip, which does nothing and documents it).
//
// The written form is the indented one: four spaces per level, `"name": value`, one member per
// line, members in declared order, [] and {} for empty lists and records, no final line break.
namespace engine::JsonRecords {

using Json = nlohmann::ordered_json;

namespace detail {

struct FieldProbe {
    template <class T> void Field(std::string_view, T&) {}
    void Skip(std::string_view) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldProbe& probe) {
    record.VisitFields(probe);
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> inline constexpr bool kUnsupported = false;

inline std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

inline void WarnWrongType(const std::string& path, const Json& json, const char* wanted) {
    Log::Warning("JSON member \"" + path + "\" holds " + json.type_name() + " where " + wanted +
                 " was expected; the field keeps its default");
}

template <class T> Json ToJson(const T& value, const std::string& path);

class Writer {
public:
    Writer(Json& object, const std::string& path) : object(object), path(path) {}
    template <class T> void Field(std::string_view name, T& value) {
        const std::string key(name);
        object[key] = ToJson(value, Member(path, name));
    }
    void Skip(std::string_view) {}

private:
    Json& object;
    const std::string& path;
};

template <class T> Json ToJson(const T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, int>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            Log::Warning("JSON member \"" + path + "\" is not a finite number; 0 is written instead");
            return Json(0.0);
        }
        if constexpr (std::is_same_v<T, float>) {
            // Through the float's shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
            return Json(std::strtod(Text::FromFloat(value).c_str(), nullptr));
        } else {
            return Json(value);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i)
            array.push_back(ToJson(value[i], path + "[" + std::to_string(i) + "]"));
        return array;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        Writer writer(object, path);
        // The visitor only reads through the references it is handed.
        const_cast<T&>(value).VisitFields(writer);
        return object;
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

// Reads `json` into `value`; false (after a warning) when it has the wrong type, `value` then unchanged.
template <class T> bool FromJson(const Json& json, T& value, const std::string& path);

class Reader {
public:
    Reader(const Json& object, const std::string& path) : object(object), path(path) {}
    template <class T> void Field(std::string_view name, T& value) {
        auto it = object.find(std::string(name));
        if (it == object.end()) return; // a missing member keeps the default
        FromJson(*it, value, Member(path, name));
    }
    void Skip(std::string_view) {}

private:
    const Json& object;
    const std::string& path;
};

template <class Integer> bool ReadInteger(const Json& json, Integer& value, const std::string& path) {
    using Limits = std::numeric_limits<Integer>;
    if (json.is_number_unsigned()) {
        const std::uint64_t n = json.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(Limits::max())) {
            value = static_cast<Integer>(n);
            return true;
        }
    } else if (json.is_number_integer()) {
        const std::int64_t n = json.get<std::int64_t>();
        if (n >= static_cast<std::int64_t>(Limits::min()) && n <= static_cast<std::int64_t>(Limits::max())) {
            value = static_cast<Integer>(n);
            return true;
        }
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::floor(d) == d && d >= static_cast<double>(Limits::min()) &&
            d <= static_cast<double>(Limits::max())) {
            value = static_cast<Integer>(d);
            return true;
        }
    }
    if (json.is_number()) {
        Log::Warning("JSON member \"" + path + "\" holds " + json.dump() +
                     ", which is not a whole number in range; the field keeps its default");
        return false;
    }
    WarnWrongType(path, json, "a whole number");
    return false;
}

template <class T> bool FromJson(const Json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            WarnWrongType(path, json, "true or false");
            return false;
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw, path)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInteger(json, value, path);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!json.is_number()) {
            WarnWrongType(path, json, "a number");
            return false;
        }
        const double d = json.get<double>();
        if (!std::isfinite(static_cast<T>(d))) {
            Log::Warning("JSON member \"" + path + "\" is out of range; the field keeps its default");
            return false;
        }
        value = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) { // a string that is none
            value.clear();
            return true;
        }
        if (!json.is_string()) {
            WarnWrongType(path, json, "a string");
            return false;
        }
        value = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (json.is_null()) { // a list that is none
            value.clear();
            return true;
        }
        if (!json.is_array()) {
            WarnWrongType(path, json, "a list");
            return false;
        }
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            // One bad element spoils the list: a list with holes would shift every index after it.
            if (!FromJson(json[i], item, path + "[" + std::to_string(i) + "]")) return false;
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (json.is_null()) return true;
        if (!json.is_object()) {
            WarnWrongType(path, json, "an object");
            return false;
        }
        Reader reader(json, path);
        value.VisitFields(reader);
        return true;
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

} // namespace detail

// The record as a JSON object, members in declared order.
template <class T> Json ToJson(const T& record) {
    static_assert(detail::Record<T>, "a record needs template <class V> void VisitFields(V&)");
    return detail::ToJson(record, std::string());
}

// The indented text of the record.
template <class T> std::string Write(const T& record) {
    return ToJson(record).dump(4, ' ', false, Json::error_handler_t::replace);
}

// Members are matched by name: a missing one keeps the value already in `record`, an unknown one
// is ignored, one of the wrong type is logged and keeps its value. Text that is not a JSON object
// gives false, an error line and an untouched record.
template <class T> bool Read(std::string_view text, T& record) {
    static_assert(detail::Record<T>, "a record needs template <class V> void VisitFields(V&)");
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Error(std::string("The JSON text does not parse, nothing was read: ") + e.what());
        return false;
    }
    if (!json.is_object()) {
        Log::Error(std::string("The JSON text holds ") + json.type_name() +
                   ", not an object; nothing was read");
        return false;
    }
    detail::FromJson(json, record, std::string());
    return true;
}

} // namespace engine::JsonRecords
