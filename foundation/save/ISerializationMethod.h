#pragma once
#include <memory>
#include <string>

class SaveData;

// What one read of a slot file found, for callers that must not write back a file they could read
// only in part.
struct SaveFileRead {
    bool found = false;  // a file was there and could be read
    bool parsed = false; // it held a record
    bool whole = false;  // every member of it went into the record
    std::string problem; // why it does not parse, or what did not fit
};

// Turns a save record into a slot file and back.
class ISerializationMethod {
public:
    virtual ~ISerializationMethod() = default;
    // False, with an error line, when the file could not be written; the old file then stays whole.
    virtual bool Save(const SaveData& saveData, const std::string& path) = 0;
    // None when there is no file or when it does not hold a record.
    virtual std::shared_ptr<SaveData> Load(const std::string& path) = 0;
    // The same, telling how the read went; nothing is logged.
    virtual std::shared_ptr<SaveData> Load(const std::string& path, SaveFileRead& read);
};
