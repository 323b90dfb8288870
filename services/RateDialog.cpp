/*
 * Builds the star prompt and handles its answer. Build creates the widgets and stores references
 * to them, onCreate connects their clicks, and Show clears the stars. A star click records the
 * count in countStar, which Rate reads to decide whether the store opens. Both buttons end in
 * CloseRate.
 */
#include "services/RateDialog.h"

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/OutsideLinks.h"

namespace {
void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
}  // namespace

void RateDialog::onCreate() {
    Dialog<RateDialog>::onCreate();
    // Handlers are connected once, since a second connection would run each click twice. A null
    // button is skipped and not tried again, so the references must be filled before this runs.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    // Handlers hold a reference and check it on each click, so they do nothing once the dialog is
    // gone.
    plat::Ref<RateDialog> self(this);
    if (auto* b = btn_rate.get())
        b->onClick.connect([self] {
            if (RateDialog* d = self.get()) d->Rate();
        });
    if (auto* b = btn_close.get())
        b->onClick.connect([self] {
            click();
            if (RateDialog* d = self.get()) d->CloseRate();
        });
    for (size_t i = 0; i < buttons.size(); ++i) {
        plat::ui::Image* star = buttons[i].get();
        if (!star) continue;
        auto* b = star->gameObject().getComponent<plat::ui::Button>();
        if (!b) continue;
        // Copied into the handler, as the loop variable changes and is gone by the time of a
        // click.
        const int id = static_cast<int>(i);
        b->onClick.connect([self, id] {
            if (RateDialog* d = self.get()) d->ClickStar(id);
        });
    }
}

void RateDialog::Show() {
    Dialog<RateDialog>::Show();
    // -1 gives countStar 0 and every star empty, so an earlier choice does not carry over.
    ClickStar(-1);
}

// id is the star's index from 0: id 2 sets countStar to 3 and fills stars 0, 1 and 2.
void RateDialog::ClickStar(int id) {
    countStar = id + 1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* star = buttons[i].get())
            if (sprites.size() >= 2) star->setSprite(sprites[static_cast<int>(i) <= id ? 1 : 0]);
}

std::string RateDialog::storeLink() {
    // This build runs on the desktop: the store's web page for the application.
    return OutsideLinks::current().storePagePrefix + plat::Application::identifier();
}

void RateDialog::Rate() {
    click();
    // Only the fifth star gets past 4; fewer stars, or none, skip the store but are still saved as
    // an answer below.
    if (countStar > 4) plat::mobile::UrlOpener::open(storeLink());
    Utils::SetDataBool(kRatedKey, true);
    CloseRate();
}

// Closed through the dialog stack, so the stack and the top bar forget it.
void RateDialog::CloseRate() { OnBackPressed(); }

void RateDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& d = root.addComponent<RateDialog>();
    d.usingAddStack = true;
    d.usingBack = true;
    d.title = "RATE_SEND";
    d.sprites = {"star_empty", "star_full"};
    // A box over the dimmed screen; the dim takes the touches meant for what is below.
    DialogLayout::panel(&root, "Dim", "fog");
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_rate", {1400, 720});
    DialogLayout::label(panel, "txt_title", {0, 250}, "RATE_TITLE");
    // Centres run from -360 to 360 in steps of 180, so star 2 sits in the middle; at 150 wide they
    // leave gaps of 30.
    for (int i = 0; i < 5; ++i) {
        plat::GameObject* star = plat::GameObject::createUI("star" + std::to_string(i), panel);
        star->rectTransform()->setAnchoredPosition({static_cast<float>(-360 + 180 * i), 60});
        star->rectTransform()->setSizeDelta({150, 150});
        d.buttons.emplace_back(&star->addComponent<plat::ui::Image>("star_empty"));
        // onCreate looks for this button on the star's own object and leaves a star without one
        // unclickable.
        star->addComponent<plat::ui::Button>();
    }
    d.btn_rate = &DialogLayout::button(panel, "btn_rate", {0, -160}, "RATE_SEND");
    d.btn_close = &DialogLayout::button(panel, "btn_close", {560, 250}, "CLOSE", {110, 110});
}
