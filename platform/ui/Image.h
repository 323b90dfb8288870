#pragma once
// A picture on a canvas: a sprite by id, a tint colour, a fill amount (for bars and rings,
// 0..1), an optional material (a named look such as a grey "locked" shader; empty for none).
// Its size is its rect's.
#include <string>
#include <string_view>

#include "platform/core/Vector2.h"
#include "platform/ui/Graphic.h"

namespace plat::ui {

class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    explicit Image(std::string sprite) : Graphic(true), sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string_view sprite) { sprite_.assign(sprite); }
    float fillAmount() const { return fill_; }
    // Clamped to [0, 1].
    void setFillAmount(float fill);
    const std::string& material() const { return material_; }
    void setMaterial(std::string_view material) { material_.assign(material); }
    // The rect's size on the reference canvas; zero on an object without a rect.
    Vector2 size() const;
    void setSize(Vector2 size);

private:
    std::string sprite_;
    std::string material_;
    float fill_ = 1;
};

}  // namespace plat::ui
