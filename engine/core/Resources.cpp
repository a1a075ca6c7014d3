/*
 * Keeps shared resources in a map keyed by path, and gives static access to the current runtime's
 * store. Adding to a path already present replaces its resource.
 */
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {

void ResourceStore::Add(std::string path, std::shared_ptr<Resource> resource) {
    // An unnamed resource takes the last path segment, so "Fx/Hit" is named Hit. A null one is
    // still stored, and Contains is true for its path.
    if (resource && resource->name.empty()) {
        size_t slash = path.find_last_of('/');
        resource->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    byPath[std::move(path)] = std::move(resource);
}

bool ResourceStore::Contains(std::string_view path) const {
    return byPath.find(path) != byPath.end();
}

void ResourceStore::Remove(std::string_view path) {
    auto it = byPath.find(path);
    if (it != byPath.end()) byPath.erase(it);
}

void ResourceStore::ResetDataAssets() {
    for (auto& [path, res] : byPath)
        if (auto asset = std::dynamic_pointer_cast<DataAsset>(res)) asset->ResetRuntimeState();
}

ResourceStore& Resources::Store() {
    return Runtime::Current().GetResources();
}

} // namespace engine
