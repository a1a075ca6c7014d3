#pragma once
#include "foundation/save/ISerializationMethod.h"
#include <memory>
#include <string>

// Slot files as JSON text written whole through the data folder's atomic write.
class BaseJsonSerialization : public ISerializationMethod {
public:
    bool Save(const SaveData& saveData, const std::string& path) override;
    std::shared_ptr<SaveData> Load(const std::string& path) override;
    std::shared_ptr<SaveData> Load(const std::string& path, SaveFileRead& read) override;

    virtual std::string ToJson(const SaveData& saveData, bool prettyPrint) = 0;
    // None when the text is not a record of this form.
    virtual std::shared_ptr<SaveData> FromJson(const std::string& json) = 0;
    // The same, telling what did not fit instead of logging it.
    virtual std::shared_ptr<SaveData> FromJson(const std::string& json, SaveFileRead& read);
};
