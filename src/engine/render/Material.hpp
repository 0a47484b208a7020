#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kv {

enum class ShaderKind {
    Lit,       // sun, ambient, nearest lamps, fog; vertex colours times the colour and texture
    Unlit,     // colour and texture only (screens, signs, sky props)
    Emissive,  // lit plus a glow that ignores light (lamps, windows at night)
    Ghost,     // placement preview: unlit, see-through, no depth write
};
enum class BlendMode { Opaque, Cutout, Transparent, Additive };

// Property names that rules and content set through materials or property blocks.
namespace MaterialProperty {
inline constexpr const char* Color = "_BaseColor";
inline constexpr const char* MainTexture = "_BaseMap";
inline constexpr const char* Emission = "_EmissionColor";
inline constexpr const char* Tiling = "_BaseMap_ST";
}  // namespace MaterialProperty

class Material {
public:
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color = Color::White();
    TextureRef mainTexture;
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    Color emission = Color::Black();
    bool doubleSided = false;
    bool outline = false;  // drawn with an outline (the remover's highlight)
    Color outlineColor = Color::Hex(0xFFD23F);
    float cutoff = 0.5f;
    int renderQueue = 2000;  // higher draws later; transparent is 3000

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};
using MaterialRef = std::shared_ptr<Material>;

// Per-renderer overrides that leave the shared material alone.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& n, Color c) { colors_[n] = c; }
    void SetTexture(const std::string& n, TextureRef t) { textures_[n] = std::move(t); }
    void SetVector(const std::string& n, Vector4 v) { vectors_[n] = v; }
    void SetFloat(const std::string& n, float f) { floats_[n] = f; }
    std::optional<Color> GetColor(const std::string& n) const;
    TextureRef GetTexture(const std::string& n) const;
    std::optional<Vector4> GetVector(const std::string& n) const;
    std::optional<float> GetFloat(const std::string& n) const;
    bool empty() const { return colors_.empty() && textures_.empty() && vectors_.empty() && floats_.empty(); }
    void Clear() { *this = {}; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, TextureRef> textures_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, float> floats_;
};

}  // namespace kv
