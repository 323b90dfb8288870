#pragma once
// The message box: an information box with one main button (close, or a jump to the hero
// list or a shop tab), a secondary "no thanks" button shown a second later and an optional
// close button; and a yes/no box that answers one question through its callback.
// A remove-ads message pays its 300 gems once, whichever way the box is closed.
#include <functional>
#include <string>

#include "core/Dialog.h"
#include "platform/app/Statics.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class MessengeDialog : public Dialog<MessengeDialog> {
public:
    static constexpr int kRemoveAdsGems = 300;

    // Hides the hero pick screen of the home menu, which a shop jump opened over it leaves
    // behind: the home menu sets it while it is enabled; empty elsewhere.
    static inline plat::ProcessStatic<std::function<void()>> hideHeroPick{};

    plat::Ref<plat::GameObject> Confim;
    plat::Ref<plat::GameObject> YesNo;
    plat::Ref<plat::ui::Text> txt_infor;
    plat::Ref<plat::ui::Button> btn_confirm;
    plat::Ref<plat::ui::Button> btn_nothanks;
    plat::Ref<plat::LocalizedLabel> txt_claim;
    plat::Ref<plat::ui::Button> btn_close;
    int Goto = -1;
    int coin = 0;
    int gem = 0;
    plat::Ref<plat::ui::Button> btn_yes;
    plat::Ref<plat::ui::Button> btn_no;
    plat::Ref<plat::ui::Text> txt_inforYesno;
    bool isData = false;
    plat::RoutineHandle nothankCoroutine;
    bool isRemoveAds = false;
    bool isHeroSelected = false;

    // The information box; Goto 1 jumps to the hero list, 2 to the shop's gem tab, 4 to its
    // coin tab, anything else only closes. Show it with Show() afterwards.
    void SetMessenge(const std::string& mess, int Goto, bool isRemoveAds, bool isHerSelected, bool isClose);
    // The yes/no box for one question: no answers false and closes; yes closes and answers
    // true, once. Show it with Show() afterwards.
    void SetMessYesNo(const std::string& mess, std::function<void(bool)> action);

    // Closing by any road pays a pending remove-ads bonus first.
    void Close() override;

    // Builds the box's look on root.
    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    plat::Routine ShowNoThanksLater();
    void restartNoThanks();
    void stopNoThanks();
    void payRemoveAds();
    void onConfirm();
    void onSecondary();
    void shopJump(int tab);
    void answer(bool yes);

    std::function<void(bool)> yesNoAction_;
    bool bound_ = false;
};
