#pragma once
#include "engine/core/Resources.h"
#include <string>

// A sound id as an asset, so scene components and table entries point at an id instead of typing it.
class AudioId final : public engine::DataAsset {
public:
    std::string id;

    const std::string& Id() const { return id; }
};
