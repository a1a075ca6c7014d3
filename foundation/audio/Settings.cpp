#include "foundation/audio/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include <map>
#include <string>

namespace {

// Stand-in for the platform key-value store until it lands: per runtime and in memory, so each
// run (and each test world) starts from a fresh install.
class FloatStore final : public engine::System {
public:
    using System::System;
    std::map<std::string, float, std::less<>> values;
};

} // namespace

float Settings::GetFloat(std::string_view key) {
    if (!engine::Runtime::HasCurrent()) return DefaultValue;
    const FloatStore& store = engine::Runtime::Current().GetSystem<FloatStore>();
    auto it = store.values.find(key);
    return it == store.values.end() ? DefaultValue : it->second;
}

void Settings::SaveFloat(std::string_view key, float value) {
    if (!engine::Runtime::HasCurrent()) return;
    engine::Runtime::Current().GetSystem<FloatStore>().values[std::string(key)] = value;
}
