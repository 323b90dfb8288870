/*
 * Gives the first num images the filled sprite and the others the empty one, so 2 of 3 reads
 * filled, filled, empty, and zero or less leaves all empty.
 */
#include "menus/StarManager.h"

#include "platform/ui/Image.h"

void StarManager::InitStar(int num, const std::array<std::string, 2>& star) {
    for (size_t i = 0; i < imagesStar.size(); ++i)
        if (plat::ui::Image* image = imagesStar[i].get())
            image->setSprite(static_cast<int>(i) < num ? star[0] : star[1]);
}
