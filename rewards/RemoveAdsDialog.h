#pragma once
// The home screen's remove-ads offer: the remove-ads pack's picture, name and description,
// a take button and a close button. Taking it removes the ads, pays its 300 gems at once and
// says so in the message box; the dialog then closes itself. Once ad removal is owned the take
// button grants nothing more.
#include "core/Dialog.h"
#include "platform/core/Ref.h"

namespace plat::ui {
class Button;
class Image;
class Text;
}  // namespace plat::ui

class RemoveAdsDialog : public Dialog<RemoveAdsDialog> {
public:
    plat::Ref<plat::ui::Image> bg;
    plat::Ref<plat::ui::Text> txt_name;
    plat::Ref<plat::ui::Text> txt_des;
    plat::Ref<plat::ui::Button> btn_buy;
    plat::Ref<plat::ui::Button> btn_close;

    // Takes remove-ads: the home button hidden, its dot off, 300 gems, the pack recorded, the
    // message "REMOVEADS_CONTENT", then the dialog closes (it is no longer the top dialog, so it
    // leaves the stack from where it stands).
    void GrantRemoveAds();

    void Open() override;

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    bool bound_ = false;
};
