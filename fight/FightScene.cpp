/*
 * Builds the whole fight scene in code. Build makes an inactive root that holds the hub and the
 * two combatant controllers, the build functions below fill their reference fields, and switching
 * the root on at the end starts the hub's set-up. Controls and panel buttons hold a plat::Ref to
 * their target and test it before they call, so a click that comes after the target is gone does
 * nothing. Objects are tied together by node name as well as by pointer, so names used here must
 * agree across functions. registerTemplates has to run before Build, which loads the story overlay
 * by the same path.
 */
#include "fight/FightScene.h"

#include <memory>
#include <string>

#include "core/DataUtils.h"
#include "core/DialogLayout.h"
#include "fight/CharacterIngameInforUI.h"
#include "fight/EffectWarningAutoHide.h"
#include "fight/EnemyIngameController.h"
#include "fight/FightControls.h"
#include "fight/IngameCanvasController.h"
#include "fight/ModalPanel.h"
#include "fight/PlayerIngameController.h"
#include "fight/StoryIntroController.h"
#include "fight/TutorialController.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraCinematics.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Text.h"

namespace {

using Base::EnemyIngameController;
using Base::IngameCanvasController;
using Base::PlayerIngameController;

// Puts the name first and supplies a default size of 100 by 100, which the awaken marks, the combo
// node, the avatar cells and ActiveButton rely on.
plat::GameObject* node(const char* name, plat::GameObject* parent, plat::Vector2 at, plat::Vector2 size = {100, 100}) {
    return DialogLayout::rect(parent, name, at, size);
}

// Text starts empty unless given, for labels such as the two names, which the hub fills in during
// its set-up.
plat::ui::Text* label(const char* name, plat::GameObject* parent, plat::Vector2 at, const char* text = "") {
    return &node(name, parent, at, {300, 60})->addComponent<plat::ui::Text>(text);
}

// Both the health and the mana bars come from here. They take no raycasts, so a touch on a bar
// goes through to whatever lies under it.
plat::ui::Image* bar(const char* name, plat::GameObject* parent, plat::Vector2 at) {
    auto& image = node(name, parent, at, {600, 40})->addComponent<plat::ui::Image>("bar_fill");
    image.setRaycastTarget(false);
    return &image;
}

// A button that calls fn when clicked.
template <class F>
plat::ui::Button* button(const char* name, plat::GameObject* parent, plat::Vector2 at, F fn) {
    // The node's name also makes the image's name, "attack" giving "btn_attack", so renaming a
    // control changes the picture it asks for as well.
    plat::GameObject* g = node(name, parent, at, {160, 160});
    g->addComponent<plat::ui::Image>(std::string("btn_") + name);
    auto& b = g->addComponent<plat::ui::Button>();
    // The handler lives as long as the button does, so callers capture a plat::Ref by value
    // instead of a raw pointer or a reference to a local.
    b.onClick.connect(fn);
    return &b;
}

// A control's caption: its term's words across the middle of its circle, clear of its rim
// (the control's size is set before).
void controlCaption(plat::GameObject& control, const char* term) {
    const plat::Vector2 size = control.rectTransform()->sizeDelta();
    plat::LocalizedLabel& caption =
        DialogLayout::label(&control, "txt", {0, 0}, term, {size.x * 0.72f, size.y * 0.36f});
    // Without this the caption would take the press meant for the button beneath it. The label
    // must carry a Text, since the result is used unchecked.
    caption.gameObject().getComponent<plat::ui::Text>()->setRaycastTarget(false);
}

// A panel button with a localised caption.
template <class F>
void labelled(const char* name, plat::GameObject* parent, plat::Vector2 at, const char* term, F fn) {
    // The width is fixed at 260, so the three lower buttons of the pause panel, placed 300 apart,
    // keep a gap of 40 between them.
    DialogLayout::button(parent, name, at, term, {260, 110}).onClick.connect(fn);
}

// A button held down: press and release.
template <class Down, class Up>
plat::GameObject& holdButton(const char* name, plat::GameObject* parent, plat::Vector2 at, Down down, Up up) {
    plat::GameObject* g = node(name, parent, at, {160, 160});
    g->addComponent<plat::ui::Image>(std::string("btn_") + name);
    // A PointerTrigger and not a Button, because guard and charge need the release as well as the
    // press. The event's own data is dropped, since the handlers take no arguments.
    auto& trigger = g->addComponent<plat::ui::PointerTrigger>();
    trigger.pointerDown.connect([down](const plat::PointerEvent&) { down(); });
    trigger.pointerUp.connect([up](const plat::PointerEvent&) { up(); });
    return *g;
}

// The one animation must be called "animation", the name the hub's StartGame plays. Its length is
// also how long StartGame waits before the fight begins, so changing kReadySeconds moves the
// start.
std::shared_ptr<const plat::SkeletonData> bannerData(const char* name) {
    return std::make_shared<const plat::SkeletonData>(
        name, std::vector<plat::SkeletonData::Animation>{{"animation", FightScene::kReadySeconds}});
}

// Created switched off; StartGame switches the ready banner on for its animation and off again
// afterwards.
plat::SkeletonGraphic* banner(const char* name, plat::GameObject* parent) {
    plat::GameObject* g = node(name, parent, {0, 100}, {800, 300});
    auto* figure = &g->addComponent<plat::SkeletonGraphic>(bannerData(name));
    g->setActive(false);
    return figure;
}

// The storytellers' figures, one per chapter (a level's sttStoryTelling): each chapter's own
// last opponent, so the one who speaks is drawn as that opponent is.
constexpr const char* kStorytellers[] = {
    "DeadpoolStoryForm3", "SpidermanStoryForm3", "LokiStoryForm3",      "CapAmericaStoryForm3", "IronManStoryForm3",
    "HulkStoryForm3",     "ThorStoryForm3",      "WolverineStoryForm3", "DoctorStoryForm3",     "BPantherBoss2",
    "HawkeyeBoss2",       "CamBoss12_Boss2",     "CamBoss13_Boss2"};

// Fills the overlay's root for the registered template. The hub makes a copy under its canvas only
// for a level that has an unseen intro or an outro.
void buildStoryOverlay(plat::GameObject& root) {
    // Modal over the fight that has not started: its own canvas, a light dim, the fight
    // controls hidden while a line is told.
    root.rectTransform()->setSizeDelta({1920, 1080});
    // Five below kPanelOrder, so a canvas at the panels' own order is drawn above the story.
    root.addComponent<plat::ui::Canvas>(Base::ModalPanel::kPanelOrder - 5);
    root.addComponent<plat::ui::Image>("dialogue_dim");
    root.addComponent<Base::ModalPanel>();
    auto& overlay = root.addComponent<Base::StoryIntroController>();
    // The handlers below outlive this function, so they copy this ref. Capturing the local
    // reference would leave them pointing at a dead overlay.
    plat::Ref<Base::StoryIntroController> ref(&overlay);
    auto next = [ref] {
        if (ref) ref->NextContentString();
    };
    // The speakers: the player's guide on the left, the level's storyteller on the right.
    for (const char* name : kStorytellers)
        overlay.skeletonDataAssets.push_back(std::make_shared<const plat::SkeletonData>(
            name, std::vector<plat::SkeletonData::Animation>{{"IDLE", 1.f}}));
    // Captures root by reference, which holds because it is called only inside this function and
    // is not stored.
    auto figure = [&root](const char* name, plat::Vector2 at, std::shared_ptr<const plat::SkeletonData> data) {
        plat::GameObject* g = node(name, &root, at, {380, 480});
        return &g->addComponent<plat::SkeletonGraphic>(std::move(data));
    };
    overlay.npc = figure("npc", {-700, 60},
                         std::make_shared<const plat::SkeletonData>(
                             "StoryGuide", std::vector<plat::SkeletonData::Animation>{{"IDLE", 1.f}}));
    // The guide starts hidden, while the storyteller starts visible with the first chapter's data.
    // Taking front() needs the list filled, so the loop above has to come first.
    overlay.npc->gameObject().setActive(false);
    overlay.enemy = figure("enemy", {700, 60}, overlay.skeletonDataAssets.front());
    // The arrows stand over the figures, and their names run across the fields: arrowCharacter is
    // above npc at x = -700, arrowNpc above enemy at x = 700.
    plat::GameObject* arrowCharacter = node("arrowCharacter", &root, {-700, 340}, {70, 70});
    arrowCharacter->addComponent<plat::ui::Image>("arrow_speaker");
    arrowCharacter->setActive(false);
    overlay.arrowCharacter = arrowCharacter;
    plat::GameObject* arrowNpc = node("arrowNpc", &root, {700, 340}, {70, 70});
    arrowNpc->addComponent<plat::ui::Image>("arrow_speaker");
    arrowNpc->setActive(false);
    overlay.arrowNpc = arrowNpc;
    // The line is the readable thing: a wide box under the speakers, a tap on it goes on, and
    // so does its Next button (Enter / Space press it).
    plat::GameObject* box = node("box", &root, {0, -330}, {1560, 320});
    box->addComponent<plat::ui::Image>("dialogue_frame");
    // The box and its Next button share one handler, so both ways of going on behave the same.
    box->addComponent<plat::ui::Button>().onClick.connect(next);
    auto& line = node("txt_content", box, {0, 30}, {1440, 220})->addComponent<plat::ui::Text>("");
    // The text covers most of the box; if it took raycasts, a tap on the words would not reach the
    // box's button.
    line.setRaycastTarget(false);
    overlay.content = &line;
    plat::ui::Button& advance = DialogLayout::button(box, "btn_next", {610, -110}, "NEXT", {240, 80});
    advance.onClick.connect(next);
    advance.setSubmit(true);
    // Skip hangs on the root, away from the box, so pressing it does not also count as a tap for
    // the next line.
    DialogLayout::button(&root, "btn_skip", {0, 380}, "SKIP", {220, 80}).onClick.connect([ref] {
        if (ref) ref->Skip();
    });
    overlay.audioSource = &root.addComponent<plat::AudioSource>();
}

// The arena: the camera rig and the edge markers; the tweens' system made now if no screen
// before made it, so that the fight's first tween does not make it mid-fight.
void buildArena(IngameCanvasController& hub) {
    plat::TweenSystem::current();
    plat::GameObject* rig = plat::GameObject::create("Main Camera");
    rig->setTag("MainCamera");
    // Set here, so the hub's own search for a camera on the cinematics rig is only a fallback.
    hub.camera = &rig->addComponent<plat::Camera>();
    hub.cameraFollow = &rig->addComponent<plat::CameraFollow>();
    hub.cameraCinematics = &rig->addComponent<plat::CameraCinematics>();
    hub.cameraShake = &rig->addComponent<plat::CameraShake>();
    plat::GameObject* left = plat::GameObject::create("Left");
    // The same 10.5 as LeftTarget and RightTarget in GeneralIndex, written out separately, so the
    // arena's width has to be changed in both places.
    left->transform().setPosition({-10.5f, 0, 0});
    plat::GameObject* right = plat::GameObject::create("Right");
    right->transform().setPosition({10.5f, 0, 0});
    hub.left = &left->transform();
    hub.right = &right->transform();
}

// The heads-up display, the banners, the panels and the fog.
void buildHud(plat::GameObject* canvas, IngameCanvasController& hub) {
    // The hub keeps the canvas as the parent for the story overlay it may create later.
    hub._canvas = canvas->rectTransform();
    // Shown only until the hub's SetUpTimer writes the fight's length or, for training, hides the
    // label.
    hub.timeText = label("txt_time", canvas, {0, 480}, "210");
    hub.playerName = label("txt_player_name", canvas, {-600, 480});
    hub.enemyName = label("txt_enemy_name", canvas, {600, 480});
    hub.playerHp = bar("img_player_hp", canvas, {-500, 420});
    hub.enemyHp = bar("img_enemy_hp", canvas, {500, 420});
    hub.playerMp = bar("img_player_mp", canvas, {-500, 370});
    hub.enemyMp = bar("img_enemy_mp", canvas, {500, 370});
    hub.playerMpText = label("txt_player_mp", canvas, {-500, 330});
    hub.enemyMpText = label("txt_enemy_mp", canvas, {500, 330});
    hub.playerAwaken = node("img_player_awaken", canvas, {-850, 420});
    hub.playerAwaken->addComponent<plat::ui::Image>("mark_awaken");
    hub.playerAwaken->setActive(false);
    hub.enemyAwaken = node("img_enemy_awaken", canvas, {850, 420});
    hub.enemyAwaken->addComponent<plat::ui::Image>("mark_awaken");
    hub.enemyAwaken->setActive(false);
    // The text is a child of this node, so the hub hides the whole combo display with one switch
    // when the combo expires.
    plat::GameObject* combo = node("Combo", canvas, {600, 150});
    hub.comboObject = combo;
    hub.comboText = label("txt_combo", combo, {0, 0}, "0");
    combo->setActive(false);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            // The cells run inwards from the screen edges: -850, -740, -630 for the player and
            // 850, 740, 630 for the enemy. Index 0 is the outermost cell on both sides.
            const float x = (side == 0 ? -850.f : 850.f) + (side == 0 ? 110.f : -110.f) * static_cast<float>(i);
            plat::GameObject* cell = node(side == 0 ? "player_avatar" : "enemy_avatar", canvas, {x, 250});
            // The info component and the portrait share one object, and "off" is a child drawn
            // over it. Both the cell and "off" start hidden.
            auto& info = cell->addComponent<Base::CharacterIngameInforUI>();
            info.avatar = &cell->addComponent<plat::ui::Image>();
            plat::GameObject* off = node("off", cell, {0, 0});
            off->addComponent<plat::ui::Image>("avatar_off");
            off->setActive(false);
            info.off = off;
            cell->setActive(false);
            (side == 0 ? hub.playerAvatars : hub.enemyAvatars).emplace_back(&info);
        }

    // The image and the particle system hang on one group, so a single switch on the group turns
    // both off or on.
    plat::GameObject* fogGroup = node("FogGroup", canvas, {0, 0}, {1920, 1080});
    auto& fog = node("img_fog", fogGroup, {0, 0}, {1920, 1080})->addComponent<plat::ui::Image>("fog");
    // The fog covers the full 1920 by 1080, so as a raycast target it could swallow touches meant
    // for what it covers.
    fog.setRaycastTarget(false);
    hub.fog = &fog;
    hub.fxFog = &fogGroup->addComponent<plat::ParticleSystem>();
    fogGroup->setActive(false);

    hub.gameReady = banner("ready", canvas);
    hub.kO = banner("ko", canvas);

    plat::Ref<IngameCanvasController> ref(&hub);
    plat::GameObject* pause = node("PanelPause", canvas, {0, 0}, {1920, 1080});
    // The frame is created before the title and the buttons because later siblings are drawn over
    // earlier ones.
    plat::GameObject* pauseFrame = node("frame", pause, {0, 0}, {1000, 640});
    pauseFrame->addComponent<plat::ui::Image>("result_frame");
    DialogLayout::label(pause, "txt_title", {0, 220}, "PAUSED", {800, 120});
    labelled("btn_resume", pause, {0, 40}, "RESUME", [ref] {
        if (ref) ref->Resume();
    });
    labelled("btn_restart", pause, {-300, -160}, "REPLAY", [ref] {
        if (ref) ref->Restart();
    });
    // Menu(true) marks a fight left before its end, which a tournament records as a loss. The
    // result panels pass false, since their fight is already decided.
    labelled("btn_home", pause, {0, -160}, "BTNHOME", [ref] {
        if (ref) ref->Menu(true);
    });
    labelled("btn_setting", pause, {300, -160}, "BTNSETTINGS", [ref] {
        if (ref) ref->Setting();
    });
    pause->setActive(false);
    hub.panelPauseGame = pause;
    plat::GameObject* win = node("PanelWin", canvas, {0, 0}, {1920, 1080});
    button("btn_next", win, {300, -300}, [ref] {
        if (ref) ref->Next();
    });
    button("btn_home", win, {-300, -300}, [ref] {
        if (ref) ref->Menu(false);
    });
    win->setActive(false);
    hub.panelWinGame = win;
    plat::GameObject* lose = node("PanelLose", canvas, {0, 0}, {1920, 1080});
    button("btn_home", lose, {0, -300}, [ref] {
        if (ref) ref->Menu(false);
    });
    lose->setActive(false);
    hub.panelLoseGame = lose;
    plat::GameObject* endTutorial = node("PanelEndTutorial", canvas, {0, 0}, {1920, 1080});
    plat::GameObject* endFrame = node("frame", endTutorial, {0, 0}, {1000, 700});
    endFrame->addComponent<plat::ui::Image>("result_frame");
    DialogLayout::label(endTutorial, "txt_reward", {0, -20}, "REWARD", {600, 70});
    node("img_coin", endTutorial, {-90, -110}, {80, 80})->addComponent<plat::ui::Image>("icon_coin");
    hub.gitfTutorialText = label("txt_gift", endTutorial, {40, -110}, "0");
    // Narrowed from the label's usual 300. The coin's centre is only 130 to the left, so the wide
    // box would reach over it, while at 160 the two stay 10 apart.
    hub.gitfTutorialText->gameObject().rectTransform()->setSizeDelta({160, 80});
    labelled("btn_home", endTutorial, {0, -250}, "BTNHOME", [ref] {
        if (ref) ref->Menu(false);
    });
    endTutorial->setActive(false);
    hub.panelEndTutorial = endTutorial;
    // The button needs no state of its own: PauseGame ignores the press in the tutorial and before
    // or after the fight.
    button("btn_pause", canvas, {880, 470},
           [ref] {
               if (ref) ref->PauseGame();
           })
        ->gameObject()
        .rectTransform()
        ->setSizeDelta({120, 120});
}

// The panels are modal over the fight controls, which hide while one is up. They are the
// canvas's last children, so nothing the scene adds later is drawn over them by accident.
void makePanelsModal(plat::GameObject* canvas, IngameCanvasController& hub) {
    // Runs after buildHud and buildControls, because it looks the controls up by node name and
    // reads the panels from the hub.
    auto& controls = canvas->addComponent<Base::FightControls>();
    // A name that is not found is skipped without a message, so a control renamed where it is
    // built must be renamed here too, or it stays visible under the panels. "ActiveButton" is the
    // parent of "active", so hiding it takes the button along.
    for (const char* name : {"Joystick", "attack", "jump", "dash", "skill1", "skill2", "skill3", "ActiveButton",
                             "defend", "charge", "btn_pause"})
        if (plat::Transform* t = canvas->transform().find(name)) controls.Add(t->gameObject());
    // Walks pointers to the hub's fields, and an empty field is skipped. The story overlay is not
    // in this list because it adds its own ModalPanel.
    for (const auto* panel : {&hub.panelPauseGame, &hub.panelWinGame, &hub.panelLoseGame, &hub.panelEndTutorial})
        if (plat::GameObject* g = panel->get()) Base::ModalPanel::Make(*g, &controls);
}

// The player's controls.
void buildControls(plat::GameObject* canvas, PlayerIngameController& player) {
    // One ref is copied into each handler below, so the controls go quiet once the player
    // controller is gone.
    plat::Ref<PlayerIngameController> p(&player);
    plat::GameObject* stickArea = node("Joystick", canvas, {-700, -320}, {400, 400});
    stickArea->addComponent<plat::ui::Image>("joystick");
    auto& stick = stickArea->addComponent<plat::ui::Joystick>();
    player.joystick = &stick;
    stick.onTouchDown.connect([p] {
        if (p) p->EasyTouchPointerDown();
    });
    stick.onTouchUp.connect([p] {
        if (p) p->EasyTouchPointerUp();
    });
    plat::ui::Button* attack = button("attack", canvas, {800, -380}, [p] {
        if (p) p->Attack();
    });
    // Must come before the caption, which is sized once from the control: 200 by 200 gives a
    // caption box of 144 by 72, where the default 160 would give 115.2 by 57.6.
    attack->gameObject().rectTransform()->setSizeDelta({200, 200});
    controlCaption(attack->gameObject(), "CTRLATTACK");
    controlCaption(button("jump", canvas, {590, -440},
                          [p] {
                              if (p) p->Jump();
                          })
                       ->gameObject(),
                   "CTRLJUMP");
    // Adds the caption and hands back the Image that button() put on the same object, for the
    // player controller to keep. Attack and jump have no such field, so they call controlCaption
    // directly.
    auto control = [](plat::ui::Button* b, const char* term) {
        controlCaption(b->gameObject(), term);
        return b->gameObject().getComponent<plat::ui::Image>();
    };
    player.buttonTeleportImage = control(button("dash", canvas, {830, -170},
                                                [p] {
                                                    if (p) p->Teleport();
                                                }),
                                         "CTRLDASH");
    player.buttonSkill1Image = control(button("skill1", canvas, {400, -440},
                                              [p] {
                                                  if (p) p->Skill1();
                                              }),
                                       "CTRLSKILL1");
    player.buttonSkill2Image = control(button("skill2", canvas, {420, -260},
                                              [p] {
                                                  if (p) p->Skill2();
                                              }),
                                       "CTRLSKILL2");
    player.buttonSkill3Image = control(button("skill3", canvas, {450, -80},
                                              [p] {
                                                  if (p) p->Skill3();
                                              }),
                                       "CTRLSKILL3");
    // The button sits inside its own parent at {0, 0}, so the position belongs to the parent and
    // the whole control can be hidden through it.
    plat::GameObject* active = node("ActiveButton", canvas, {850, 60});
    player.buttonActiveImage = control(button("active", active, {0, 0},
                                              [p] {
                                                  if (p) p->Active();
                                              }),
                                       "CTRLAWAKEN");
    // Press and release map to DefendEnter and DefendExit, and charge works the same way with
    // BuffEnter and BuffExit. Each pair has to stay complete, or the action would start without a
    // matching end.
    controlCaption(holdButton(
                       "defend", canvas, {610, -250},
                       [p] {
                           if (p) p->DefendEnter();
                       },
                       [p] {
                           if (p) p->DefendExit();
                       }),
                   "CTRLGUARD");
    controlCaption(holdButton(
                       "charge", canvas, {640, -70},
                       [p] {
                           if (p) p->BuffEnter();
                       },
                       [p] {
                           if (p) p->BuffExit();
                       }),
                   "CTRLCHARGE");
    plat::GameObject* warning =
        &DialogLayout::label(canvas, "txt_warning", {0, 200}, "NOTENOUGHMANA", {600, 80}).gameObject();
    auto& warningText = *warning->getComponent<plat::ui::Text>();
    // The component gets a pointer to the text on its own object, so both go away together. This
    // notice uses white and red, the "full" one white and green, at the same spot on the screen.
    player.effectWarning =
        &warning->addComponent<EffectWarningAutoHide>(&warningText, plat::Color::white(), plat::Color::red());
    warning->setActive(false);
    plat::GameObject* full = &DialogLayout::label(canvas, "txt_full", {0, 200}, "MANAFULL", {600, 80}).gameObject();
    auto& fullText = *full->getComponent<plat::ui::Text>();
    player.effectFull =
        &full->addComponent<EffectWarningAutoHide>(&fullText, plat::Color::white(), plat::Color::green());
    full->setActive(false);
}

}  // namespace

// Build loads the overlay from this path, so registration has to come before the first Build.
void FightScene::registerTemplates() {
    plat::Resources::add(kStoryOverlayPath, plat::Template::makeUi("StoryIntro", buildStoryOverlay, false));
}

void FightScene::Build() {
    // The fight's root stays inactive until every reference is set: the hub's set-up runs
    // when it is activated.
    plat::GameObject* fight = plat::GameObject::create("Fight");
    fight->setActive(false);
    auto& hub = fight->addComponent<IngameCanvasController>();
    plat::GameObject* playerSide = plat::GameObject::create("PlayerController", fight);
    auto& player = playerSide->addComponent<PlayerIngameController>();
    player.audioSource = &playerSide->addComponent<plat::AudioSource>();
    plat::GameObject* enemySide = plat::GameObject::create("EnemyController", fight);
    auto& enemy = enemySide->addComponent<EnemyIngameController>();
    enemy.audioSource = &enemySide->addComponent<plat::AudioSource>();
    // The hub drives both sides from its main loop, and each side holds the hub and its opponent.
    // All six links must be in place before activation.
    hub.playerController = &player;
    hub.enemyController = &enemy;
    player.inGameCanvasController = &hub;
    player.enemyInGameController = &enemy;
    enemy.inGameCanvasController = &hub;
    enemy.playerInGameController = &player;

    // Without the game root (the scene started on its own) the hub fights the run state's
    // set-up as its own.
    hub.playerIds = DataUtils::characterStates.get();
    hub.enemyIds = DataUtils::enemyStates.get();
    // These copies last only when there is no root: SetUpTeams reads the run state again when
    // there is one, and replaces the values with fixed ones for the tutorial.
    hub.difficultLevel = DataUtils::type_AI;
    hub.typeMode = DataUtils::type_mode;
    hub.typeCharacterMode = DataUtils::type_character_mode;

    buildArena(hub);
    plat::GameObject* canvas = plat::GameObject::createUI("Canvas");
    canvas->addComponent<plat::ui::Canvas>();
    canvas->rectTransform()->setSizeDelta({1920, 1080});
    buildHud(canvas, hub);
    buildControls(canvas, player);
    makePanelsModal(canvas, hub);

    // Left inactive here; SetUpTeams switches the script and its fog on when the fight turns out
    // to be the tutorial. The fog hangs on the canvas because it is a UI element.
    plat::GameObject* tutorial = plat::GameObject::create("Tutorial", fight);
    hub.tutorialController = &tutorial->addComponent<Base::TutorialController>();
    tutorial->setActive(false);
    plat::GameObject* tutorialFog = node("TutorialFog", canvas, {0, 0}, {1920, 1080});
    tutorialFog->setActive(false);
    hub.tutorialFogGroup = tutorialFog;
    hub.storyTemplate = plat::Resources::load(kStoryOverlayPath);

    // Has to stay last. The hub's set-up reads the tutorial, the fog group and the story template
    // assigned just above, so a reference set after this line would come too late for it.
    fight->setActive(true);
}
