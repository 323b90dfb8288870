#pragma once
// One parallax layer of a background: its material, whose main texture is scrolled, and its
// parallax factor. Each background copy holds its own layers, so scrolling one copy never
// moves another's.
#include <string>

#include "platform/core/Vector2.h"

struct LayerBackground {
    struct Material {
        std::string name;
        plat::Vector2 mainTextureOffset;
    };

    Material layer;
    float speed = 0;
};
