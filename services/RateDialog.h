#pragma once
// The five-star rating prompt the win panel offers every fifth dismissal in one mode, until the
// player has answered it once. Five stars open the store page; any answer stops the prompt.
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "platform/app/Statics.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Button;
class Image;
}  // namespace plat::ui

class RateDialog : public Dialog<RateDialog> {
public:
    static constexpr const char* kRatedKey = "KEY_GRAVENDOR_RATE_GAME";

    plat::Ref<plat::ui::Button> btn_rate;
    plat::Ref<plat::ui::Button> btn_close;
    std::vector<plat::Ref<plat::ui::Image>> buttons;  // the five stars in order
    std::vector<std::string> sprites;                 // [0] empty star, [1] full star
    int countStar = 0;
    static inline plat::ProcessStatic<std::string> idApple{};

    void Show() override;
    void ClickStar(int id);
    void Rate();
    void CloseRate();

    // The store link a five-star answer opens on this platform.
    static std::string storeLink();

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    bool bound_ = false;
};
