/*
 * Reads shader values with a fallback for unset ids, and clones materials.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(int id) const {
    const float* v = values.FindFloat(id);
    return v ? *v : 0.0f;
}
int Material::GetInt(int id) const {
    const int* v = values.FindInt(id);
    return v ? *v : 0;
}
Color Material::GetColor(int id) const {
    const Color* v = values.FindColor(id);
    // An unset colour reads as white, so tinting with it changes nothing.
    return v ? *v : Color::White();
}
Vector4 Material::GetVector(int id) const {
    const Vector4* v = values.FindVector(id);
    return v ? *v : Vector4{};
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const std::shared_ptr<Texture>* v = values.FindTexture(id);
    return v ? *v : nullptr;
}

std::shared_ptr<Material> Material::Clone() const {
    // Textures are shared pointers, so the clone refers to the same textures; other values become
    // its own.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

} // namespace engine
