#pragma once
#include <memory>
#include <string>

class SaveData;

// Turns a save record into a slot file and back.
class ISerializationMethod {
public:
    virtual ~ISerializationMethod() = default;
    // False, with an error line, when the file could not be written; the old file then stays whole.
    virtual bool Save(const SaveData& saveData, const std::string& path) = 0;
    // None when there is no file or when it does not hold a record.
    virtual std::shared_ptr<SaveData> Load(const std::string& path) = 0;
};
