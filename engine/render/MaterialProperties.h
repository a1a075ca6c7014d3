/*
 * Keeps shader values in one map per type, keyed by an integer id that PropertyToID derives from
 * the name. Setters add or overwrite an entry; finders return a pointer into the map, or null when
 * that type holds no such id, so a reader can tell an unset value from a stored zero. An id may
 * hold values of several types at once, since setting one leaves the other maps alone.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include <map>
#include <memory>
#include <string_view>

namespace engine {

class Texture;

// Named shader values by property id: the store of a material and of a per-renderer block.
class MaterialProperties {
public:
    static int PropertyToID(std::string_view name);

    void SetFloat(std::string_view n, float v) { SetFloat(PropertyToID(n), v); }
    void SetInt(std::string_view n, int v) { SetInt(PropertyToID(n), v); }
    void SetColor(std::string_view n, Color v) { SetColor(PropertyToID(n), v); }
    void SetVector(std::string_view n, Vector4 v) { SetVector(PropertyToID(n), v); }
    void SetFloat(int id, float v) { floats[id] = v; }
    void SetInt(int id, int v) { ints[id] = v; }
    void SetColor(int id, Color v) { colors[id] = v; }
    void SetVector(int id, Vector4 v) { vectors[id] = v; }
    void SetTexture(int id, std::shared_ptr<Texture> v) { textures[id] = std::move(v); }

    const float* FindFloat(int id) const { return Find(floats, id); }
    const int* FindInt(int id) const { return Find(ints, id); }
    const Color* FindColor(int id) const { return Find(colors, id); }
    const Vector4* FindVector(int id) const { return Find(vectors, id); }
    const std::shared_ptr<Texture>* FindTexture(int id) const { return Find(textures, id); }

    bool Has(int id) const;
    bool Has(std::string_view n) const { return Has(PropertyToID(n)); }
    bool IsEmpty() const;
    void Clear();

private:
    // std::map keeps its nodes in place, so the pointer survives later inserts; it ends with Clear
    // or the store itself.
    template <class M> static const typename M::mapped_type* Find(const M& map, int id) {
        auto it = map.find(id);
        return it == map.end() ? nullptr : &it->second;
    }

    std::map<int, float> floats;
    std::map<int, int> ints;
    std::map<int, Color> colors;
    std::map<int, Vector4> vectors;
    std::map<int, std::shared_ptr<Texture>> textures;
};

// Per-renderer overrides: values drawn in place of the material's, which stays untouched.
using MaterialPropertyBlock = MaterialProperties;

} // namespace engine
