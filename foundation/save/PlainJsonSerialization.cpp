/*
 * Turns a SaveData into JSON text and back through the engine's record reader and writer. Reading
 * always fills a fresh record, so a failed read cannot disturb the one in play, and the longer
 * overload also condenses the reader's report into a SaveFileRead.
 */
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

std::shared_ptr<SaveData> PlainJsonSerialization::FromJson(const std::string& json, SaveFileRead& read) {
    auto record = std::make_shared<SaveData>();
    const engine::JsonRecords::ReadReport report =
        engine::JsonRecords::Read(json, *record, engine::JsonRecords::Logging::Quiet);
    read.parsed = static_cast<bool>(report);
    read.whole = report.Complete();
    if (!report) {
        read.problem = report.error;
        return nullptr;
    }
    // A partly read record is still returned below, with whole left false, so the caller can use
    // it and keep the old file.
    if (read.whole) return record;
    for (const std::string& problem : report.problems) {
        if (!read.problem.empty()) read.problem += "; ";
        read.problem += problem;
    }
    // The report may list fewer problems than it dropped: with 12 dropped and 10 listed, the text
    // adds "2 more members".
    if (report.dropped > static_cast<int>(report.problems.size()))
        read.problem += "; " + std::to_string(report.dropped - static_cast<int>(report.problems.size())) +
                        " more members that did not fit the record";
    if (report.unknown > 0) {
        if (!read.problem.empty()) read.problem += "; ";
        read.problem += std::to_string(report.unknown) +
                        (report.unknown == 1 ? " member names" : " members name") +
                        " no field of the save record";
    }
    return record;
}
