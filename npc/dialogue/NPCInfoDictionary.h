#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

// One speaker: the key the dialogue uses, the name shown in the box and the portrait the speaker's
// lines show (the caller hands it to the box; none for a speaker without a face).
struct NPCInfo {
    std::string ID;
    std::string name;
    std::shared_ptr<engine::Sprite> portrait = nullptr;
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
    // The speaker's portrait; none for a speaker without one or not in the list.
    std::shared_ptr<engine::Sprite> PortraitOf(std::string_view id) const {
        const NPCInfo* info = Find(id);
        return info ? info->portrait : nullptr;
    }
};
