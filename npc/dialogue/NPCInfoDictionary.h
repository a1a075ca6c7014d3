#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <string_view>
#include <vector>

// One speaker: the key the dialogue uses and the name shown in the box.
struct NPCInfo {
    std::string ID;
    std::string name;
};

// The speakers of the dialogue box; read only.
class NPCInfoDictionary final : public engine::DataAsset {
public:
    std::vector<NPCInfo> currentNPCList;

    // The first entry with that key, or none.
    const NPCInfo* Find(std::string_view id) const {
        for (const NPCInfo& info : currentNPCList)
            if (info.ID == id) return &info;
        return nullptr;
    }
};
