#pragma once
#include "engine/core/Resources.h"
#include "foundation/save/SaveData.h"

// The developer tools' save record: a record to play from, and the stamp that marks a record as
// taken by the tools at the hero's place.
class DebugSaveData final : public engine::DataAsset {
public:
    SaveData data;

    // Plays a copy of the record, so playing never changes the asset itself.
    void SetAsCurrent() const;
    // Marks the record as the tools' and stores the active scene and the hero's whole-unit place.
    static void SetNewData(SaveData& record);
};
