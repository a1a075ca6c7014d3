#include "foundation/save/PlainJsonSerialization.h"
#include "engine/platform/JsonRecord.h"
#include "foundation/save/SaveData.h"

// The record writer always indents; slot files are the only output, and they are pretty-printed.
std::string PlainJsonSerialization::ToJson(const SaveData& saveData, bool /*prettyPrint*/) {
    return engine::JsonRecords::Write(saveData);
}

std::shared_ptr<SaveData> PlainJsonSerialization::FromJson(const std::string& json) {
    auto record = std::make_shared<SaveData>();
    if (!engine::JsonRecords::Read(json, *record)) return nullptr;
    return record;
}
