#pragma once
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace kv::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or plain colour) in a rect: stretched, nine-sliced on the sprite's border, or filled
// part way as bars and radial timers are.
class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Populate(UiMesh& mesh, float glyphScale) override;
    // The drawn rect for Simple and Filled (shrunk to the sprite's aspect when asked).
    Rect drawRect() const;

protected:
    bool AddOwnLook(UiLook& look) const override;
};

// A sprite nine-sliced over a rect: corners keep their size, edges and middle stretch.
void PopulateSliced(UiMesh& mesh, Rect r, const Sprite& s, Color c);

// A white rounded rectangle of the given corner radius in pixels, nine-sliced so that one sprite
// serves every panel and button size; the colour tints it. Made once per radius and Runtime.
SpriteRef RoundedPanelSprite(int radius = 16);
// A white disc (stick knobs, dots).
SpriteRef CircleSprite(int radius = 32);

}  // namespace kv::ui
