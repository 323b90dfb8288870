/*
 * Builds the tutorial on top of the ordinary fight scene. FightScene::Build runs first; the hub,
 * the canvas and the controls are then looked up and handed to the tutorial controller, and the
 * fogs, text box, pointing hand, skip button and skip question are added around them. The button
 * callbacks lead back into the controller, which decides what happens. All of this must be in
 * place before the controller's onStart, which hides controls, copies the lines and instantiates
 * the move marker.
 */
#include "fight/TutorialScene.h"

#include <memory>
#include <string>

#include "core/DialogLayout.h"
#include "fight/FightScene.h"
#include "fight/IngameCanvasController.h"
#include "fight/ModalPanel.h"
#include "fight/ResultPanels.h"
#include "fight/TutorialController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Base::TutorialController;

plat::GameObject* node(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size) {
    return DialogLayout::rect(parent, name, at, size);
}

template <class F>
plat::GameObject* pressable(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size, F fn) {
    plat::GameObject* g = node(name, parent, at, size);
    g->addComponent<plat::ui::Image>(std::string("btn_") + name);
    g->addComponent<plat::ui::Button>().onClick.connect(fn);
    return g;
}

// Gives null when the canvas has no child of that name; the controller's show then skips that
// control.
plat::GameObject* control(plat::GameObject* canvas, const char* name) {
    plat::Transform* t = canvas->transform().find(name);
    return t ? &t->gameObject() : nullptr;
}

plat::ui::Image* imageOf(plat::GameObject* canvas, const char* name) {
    plat::GameObject* g = control(canvas, name);
    return g ? g->getComponent<plat::ui::Image>() : nullptr;
}

// A dimming overlay over a control; it takes the presses while the control is locked.
// It keeps the control's caption (term) readable through it.
plat::GameObject* fogOver(plat::GameObject* fogs, plat::GameObject* target, const char* name,
                          const char* term = nullptr) {
    // Without a target the fog stays a 180 by 180 square at the group's 0, 0.
    plat::GameObject* fog = node(name, fogs, {0, 0}, {180, 180});
    if (target) {
        // World position, because the fog and the control have different parents.
        fog->transform().setPosition(target->transform().position());
        fog->rectTransform()->setSizeDelta(target->rectTransform()->sizeDelta());
    }
    fog->addComponent<plat::ui::Image>("fog_control");
    if (term) {
        const plat::Vector2 size = fog->rectTransform()->sizeDelta();
        // A 180 by 180 fog gives a caption box of 129.6 by 64.8.
        plat::LocalizedLabel& caption = DialogLayout::label(fog, "txt", {0, 0}, term, {size.x * 0.72f, size.y * 0.36f});
        plat::ui::Text& text = *caption.gameObject().getComponent<plat::ui::Text>();
        text.setRaycastTarget(false);
        text.setColor(plat::Color(0.62f, 0.62f, 0.66f, 1));
    }
    return fog;
}

void buildMarker(plat::GameObject& root) {
    plat::GameObject* ring = plat::GameObject::create("circle", &root);
    ring->transform().setLocalPosition({0, 0, 0});
}

}  // namespace

void TutorialScene::registerTemplates() {
    // Only the recipe is stored; the marker itself is made when the controller's onStart
    // instantiates it. Build loads it by the same path, so this has to run first.
    plat::Resources::add(kTargetMovePath, plat::Template("TargetMove", buildMarker));
}

void TutorialScene::Build() {
    FightScene::Build();
    Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
    plat::GameObject* canvas = plat::GameObject::find("Canvas");
    if (!hub || !canvas) return;
    // Comes before the tutorial check, so the result panels are built even for a hub without a
    // tutorial controller.
    ResultPanels::Build(*hub);
    TutorialController* tutorial = hub->tutorialController.get();
    if (!tutorial) return;
    TutorialController& c = *tutorial;
    // A missing or short list throws here, before any control is wired.
    c.LoadLines(plat::Application::contentPath() + "/" + TutorialController::kLinesFile);
    // The button callbacks hold this Ref and test it, as a press may come after the controller is
    // gone.
    plat::Ref<TutorialController> self(&c);

    // The names must match the children of the fight canvas. A renamed one leaves its reference
    // empty without an error, and its fog then has no control to cover.
    c.buttonMove = control(canvas, "Joystick");
    c.buttonAttack = control(canvas, "attack");
    c.buttonDefend = control(canvas, "defend");
    c.buttonDash = control(canvas, "dash");
    c.buttonJump = control(canvas, "jump");
    c.buttonCharge = control(canvas, "charge");
    c.buttonSkill1 = control(canvas, "skill1");
    c.buttonSkill2 = control(canvas, "skill2");
    c.buttonSkill3 = control(canvas, "skill3");
    c.buttonActive = control(canvas, "ActiveButton");
    c.buttonAttackImage = imageOf(canvas, "attack");
    c.buttonDefendImage = imageOf(canvas, "defend");
    c.buttonDashImage = imageOf(canvas, "dash");
    c.buttonJumpImage = imageOf(canvas, "jump");
    c.buttonChargeImage = imageOf(canvas, "charge");
    c.buttonSkill1Image = imageOf(canvas, "skill1");
    c.buttonSkill2Image = imageOf(canvas, "skill2");
    c.buttonSkill3Image = imageOf(canvas, "skill3");
    // This control's picture sits on a child named active, not on the control itself like the
    // others.
    if (plat::GameObject* active = control(canvas, "ActiveButton"))
        if (plat::Transform* button = active->transform().find("active"))
            c.buttonActiveImage = button->gameObject().getComponent<plat::ui::Image>();

    // The overlays sit on the hub's tutorial fog group, drawn over the controls.
    plat::GameObject* fogs = hub->tutorialFogGroup.get();
    if (!fogs) fogs = node("TutorialFog", canvas, {0, 0}, {1920, 1080});
    // Has to follow the lookups above, since each fog takes its place and size from its control.
    // The joystick's fog carries no caption.
    c.fogMove = fogOver(fogs, c.buttonMove.get(), "fogMove");
    c.fogAttack = fogOver(fogs, c.buttonAttack.get(), "fogAttack", "CTRLATTACK");
    c.fogDefend = fogOver(fogs, c.buttonDefend.get(), "fogDefend", "CTRLGUARD");
    c.fogDash = fogOver(fogs, c.buttonDash.get(), "fogDash", "CTRLDASH");
    c.fogJump = fogOver(fogs, c.buttonJump.get(), "fogJump", "CTRLJUMP");
    c.fogCharge = fogOver(fogs, c.buttonCharge.get(), "fogCharge", "CTRLCHARGE");
    c.fogSkill1 = fogOver(fogs, c.buttonSkill1.get(), "fogSkill1", "CTRLSKILL1");
    c.fogSkill2 = fogOver(fogs, c.buttonSkill2.get(), "fogSkill2", "CTRLSKILL2");
    c.fogSkill3 = fogOver(fogs, c.buttonSkill3.get(), "fogSkill3", "CTRLSKILL3");

    // The text box sits between the fighters' heads and the bars, clear of the controls it
    // teaches; a tap on it (or Enter / Space) goes on.
    plat::GameObject* ui = node("TutorialUi", canvas, {0, 0}, {1920, 1080});
    plat::GameObject* box = pressable("TextBox", ui, {0, 205}, {1240, 180}, [self] {
        if (self) self->NextUiState();
    });
    box->getComponent<plat::ui::Button>()->setSubmit(true);
    c.root = box;
    auto& content = node("txt_content", box, {0, 22}, {1180, 116})->addComponent<plat::ui::Text>("");
    // Lets a tap on the words reach the button behind them.
    content.setRaycastTarget(false);
    c.content = &content;
    // The cue stands at the box's right, clear of the pointing hand that rests on the box's middle
    // while the first lines type.
    plat::LocalizedLabel& more = DialogLayout::label(box, "txt_continue", {400, -62}, "TAPTOCONTINUE", {360, 40});
    more.gameObject().getComponent<plat::ui::Text>()->setRaycastTarget(false);

    plat::GameObject* hand = node("Hand", ui, {100, 100}, {160, 160});
    c.hand = hand;
    // The order is a contract: the lessons pick a gesture by index, so 2 must be hold, and the
    // names must exist in the skeleton data below.
    c.handAnims = {"joystick", "tap", "hold"};
    auto data = std::make_shared<const plat::SkeletonData>(
        "hand", std::vector<plat::SkeletonData::Animation>{{"joystick", 1.f}, {"tap", 0.6f}, {"hold", 1.f}});
    c.handSpine = &hand->addComponent<plat::SkeletonGraphic>(data);
    // A child of the hand, so it moves along with it; 0, 309 is the controller's kCaptionHome.
    plat::GameObject* title = node("HandTitle", hand, {0, 309}, {440, 90});
    title->addComponent<plat::ui::Image>("hint_frame").setRaycastTarget(false);
    c.handTitle = title->rectTransform();
    auto& caption = node("txt_hint", title, {0, 0}, {400, 70})->addComponent<plat::ui::Text>("");
    caption.setRaycastTarget(false);
    c.handText = &caption;

    // Hangs on ui and not on the text box, so it stays up during action steps, when the box is
    // hidden.
    c.buttonSkip = &DialogLayout::button(ui, "btn_skip", {0, 372}, "SKIP", {220, 80}).gameObject();
    c.buttonSkip->getComponent<plat::ui::Button>()->onClick.connect([self] {
        if (self) self->Skip();
    });

    // The skip question is modal: its own canvas over the lesson (the hand, the hints, the
    // controls), a dim over the whole screen, the question and its two answers.
    plat::GameObject* sure = node("AreUSure", ui, {0, 0}, {1920, 1080});
    // Five below kPanelOrder, so a panel opened at that order still lies over the question.
    sure->addComponent<plat::ui::Canvas>(Base::ModalPanel::kPanelOrder - 5);
    sure->addComponent<plat::ui::Image>("panel_dim");
    node("frame", sure, {0, 0}, {900, 460})->addComponent<plat::ui::Image>("panel_sure");
    DialogLayout::label(sure, "txt_question", {0, 80}, "SKIPTUTORIAL", {800, 160});
    DialogLayout::button(sure, "btn_yes", {-180, -120}, "YES", {260, 110}).onClick.connect([self] {
        if (self) self->Yes();
    });
    DialogLayout::button(sure, "btn_no", {180, -120}, "NO", {260, 110}).onClick.connect([self] {
        if (self) self->No();
    });
    sure->setActive(false);
    c.areUSure = sure;

    // The controller keeps a bare pointer, so the registered template has to live until onStart
    // has instantiated it.
    c.circle = plat::Resources::load(kTargetMovePath);
    c._audioSource = &c.gameObject().addComponent<plat::AudioSource>();
}
