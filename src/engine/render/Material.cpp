/*
 * Looks up a property block's overrides by name, telling an unset property apart from one set to
 * zero or black.
 */
#include "engine/render/Material.hpp"

namespace kv {

namespace {
// Searches with find, because operator[] would insert the missing name and cannot be used on a
// const map.
template <class M>
auto Find(const M& m, const std::string& n) -> std::optional<typename M::mapped_type> {
    auto it = m.find(n);
    if (it == m.end()) return std::nullopt;
    return it->second;
}
}  // namespace

std::optional<Color> MaterialPropertyBlock::GetColor(const std::string& n) const { return Find(colors_, n); }
std::optional<Vector4> MaterialPropertyBlock::GetVector(const std::string& n) const { return Find(vectors_, n); }
std::optional<float> MaterialPropertyBlock::GetFloat(const std::string& n) const { return Find(floats_, n); }
// Null means either not set or set to null; callers cannot tell which.
TextureRef MaterialPropertyBlock::GetTexture(const std::string& n) const {
    return Find(textures_, n).value_or(nullptr);
}

}  // namespace kv
