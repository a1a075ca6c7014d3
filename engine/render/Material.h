/*
 * Lets callers set and read a shader's values by name or by id. Name overloads hash the name
 * through PropertyToID and forward to the id ones, which work on one MaterialProperties store. A
 * name and its id therefore reach the same entry, and a caller can keep the id to avoid hashing on
 * every access.
 */
#pragma once
#include "engine/core/Resources.h"
#include "engine/render/MaterialProperties.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader and its named values. The asset is shared: a value set on it shows on every renderer
// that uses it, across scenes. Renderer::GetMaterial makes a renderer its own copy.
class Material final : public Resource {
public:
    std::string shader = "Sprites/Default";

    static int PropertyToID(std::string_view n) { return MaterialProperties::PropertyToID(n); }

    void SetFloat(std::string_view n, float v) { SetFloat(PropertyToID(n), v); }
    void SetFloat(int id, float v) { values.SetFloat(id, v); }
    float GetFloat(std::string_view n) const { return GetFloat(PropertyToID(n)); }
    // Values are kept per type: a number set with SetInt is not found here, and 0 comes back.
    float GetFloat(int id) const;
    void SetInt(std::string_view n, int v) { SetInt(PropertyToID(n), v); }
    void SetInt(int id, int v) { values.SetInt(id, v); }
    int GetInt(std::string_view n) const { return GetInt(PropertyToID(n)); }
    int GetInt(int id) const;
    void SetColor(std::string_view n, Color v) { SetColor(PropertyToID(n), v); }
    void SetColor(int id, Color v) { values.SetColor(id, v); }
    Color GetColor(std::string_view n) const { return GetColor(PropertyToID(n)); }
    Color GetColor(int id) const;
    void SetVector(std::string_view n, Vector4 v) { SetVector(PropertyToID(n), v); }
    void SetVector(int id, Vector4 v) { values.SetVector(id, v); }
    Vector4 GetVector(std::string_view n) const { return GetVector(PropertyToID(n)); }
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view n, std::shared_ptr<Texture> v) {
        SetTexture(PropertyToID(n), std::move(v));
    }
    // Storing null still makes an entry, so HasProperty is true afterwards while GetTexture gives
    // null.
    void SetTexture(int id, std::shared_ptr<Texture> v) { values.SetTexture(id, std::move(v)); }
    std::shared_ptr<Texture> GetTexture(std::string_view n) const { return GetTexture(PropertyToID(n)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    bool HasProperty(std::string_view n) const { return values.Has(PropertyToID(n)); }
    // Tells a value set to 0 from an unset one, which GetFloat and GetInt both report as 0.
    bool HasProperty(int id) const { return values.Has(id); }

    // A copy with every value, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;
    const MaterialProperties& Values() const { return values; }

private:
    MaterialProperties values;
};

} // namespace engine
