#pragma once
// The pack offer dialog: one pack at a time from the packs still on offer (picture, name,
// description, sale badge), pages forward and back, and takes the shown pack.
#include <functional>
#include <string>
#include <vector>

#include "core/Dialog.h"
#include "core/LocalPriceInapp.h"
#include "platform/core/Ref.h"
#include "rewards/ShopDatabase.h"

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class PackDialog : public Dialog<PackDialog> {
public:
    plat::Ref<plat::ui::Text> txt_titleUnlock;
    plat::Ref<plat::ui::Button> btn_claim;
    plat::Ref<plat::ui::Button> btn_close;
    plat::Ref<plat::ui::Button> btn_next;
    plat::Ref<plat::ui::Button> btn_preview;
    plat::Ref<plat::GameObject> _RootSale;
    plat::Ref<plat::LocalizedLabel> txt_saleOf;
    plat::Ref<plat::ui::Image> bg;
    plat::Ref<plat::GameObject> rootTxtTitleUnlock;
    plat::Ref<plat::ui::Text> txt_name;

    LocalPriceInapp::KEY_INAPP key_inapp = LocalPriceInapp::KEY_INAPP::NODE;
    int currentPage = -1;  // index in newPack of the shown pack; -1: no page shown
    std::function<void()> OnCompleted;
    std::vector<ShopEmpties> newPack;

    // Shows that pack and keeps the completion action for its grant; then Show() the dialog.
    void SetData(LocalPriceInapp::KEY_INAPP pack, std::function<void()> onCompleted);
    // The packs on offer: every record but remove-ads and the packs taken or withdrawn.
    static std::vector<ShopEmpties> NewListPackage();
    // The index of the first page of that pack; -1 when it has none.
    int GetIndex(LocalPriceInapp::KEY_INAPP typeInap) const;
    // Next (true) or previous page; nothing past either end.
    void ButtonNext(bool isNext);
    // Takes the shown pack: closes the dialog, grants the pack, runs the completion once.
    void GrantPack();
    // Whether the take button grants anything: a page is shown, or the dialog shows remove-ads.
    bool hasPackShown() const;

    static void Build(plat::GameObject& root);

private:
    void showRecord(const ShopEmpties* record);
    void refreshButtons();
};
