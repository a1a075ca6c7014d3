#pragma once
#include "foundation/save/BaseJsonSerialization.h"

// The installed serializer: fields by their declared names in declared order.
class PlainJsonSerialization final : public BaseJsonSerialization {
public:
    std::string ToJson(const SaveData& saveData, bool prettyPrint) override;
    std::shared_ptr<SaveData> FromJson(const std::string& json) override;
    std::shared_ptr<SaveData> FromJson(const std::string& json, SaveFileRead& read) override;
};
