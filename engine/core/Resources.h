#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Anything the content pack registers by path: clips, sprites, data assets, controllers.
class Resource {
public:
    virtual ~Resource() = default;
    std::string name;
};

// Base of data assets: one shared instance per asset for the whole run. Run-time state kept in one
// is cleared by ResetRuntimeState when a new game starts or a slot is loaded.
class DataAsset : public Resource {
public:
    virtual void ResetRuntimeState() {}
};

// The runtime's store of resources by path ("Folder/Name").
class ResourceStore {
public:
    void Add(std::string path, std::shared_ptr<Resource> resource);
    bool Contains(std::string_view path) const;
    void Remove(std::string_view path);
    void Clear() { byPath.clear(); }

    template <class T> std::shared_ptr<T> Load(std::string_view path) const {
        auto it = byPath.find(std::string(path));
        return it == byPath.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }
    // Every resource of the type under a folder, sorted by name so that positions are repeatable.
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> out;
        std::string prefix(folder);
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        for (const auto& [path, res] : byPath)
            if (path.compare(0, prefix.size(), prefix) == 0)
                if (auto t = std::dynamic_pointer_cast<T>(res)) out.push_back(t);
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a->name < b->name; });
        return out;
    }
    void ResetDataAssets();

private:
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> byPath;
};

// Static access to the current runtime's store.
class Resources {
public:
    static ResourceStore& Store();
    template <class T> static std::shared_ptr<T> Load(std::string_view path) { return Store().Load<T>(path); }
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        return Store().LoadAll<T>(folder);
    }
};

} // namespace engine
