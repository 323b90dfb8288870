/*
 * Runs the settings dialog: sound and music switches, language choice, games sign-in and the
 * outside links. Build creates the widgets and stores references to them, onCreate connects each
 * button to a method, and Show redraws the dialog from saved values. Switch clicks save the new
 * value and then redraw through drawSwitch, the same path that Show uses. The sign-in look is held
 * in signedInLook_, which PlayCloudDataManager changes through showGooglePlay and HideGooglePlay
 * and LoginGoogle reads.
 */
#include "services/SettingDialog.h"

#include <cstdio>

#include "core/AnimationDialogEffector.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/DialogControl.h"
#include "core/DialogLayout.h"
#include "core/LanguageManager.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/mobile/InstalledPackages.h"
#include "platform/mobile/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/OutsideLinks.h"
#include "services/PlayCloudDataManager.h"

namespace {
// Knob offset from the middle of its track: +62 when on, -62 when off.
constexpr float kKnobX = 62.f;
constexpr const char* kProductName = "Hero Fight";

void click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}
void show(const plat::Ref<plat::GameObject>& object, bool on) {
    if (auto* g = object.get()) g->setActive(on);
}
}  // namespace

void SettingDialog::onCreate() {
    Dialog<SettingDialog>::onCreate();
    // A repeated call must not connect the buttons twice, or one click would flip a switch and
    // flip it back.
    if (bound_ || gameObject().destroying()) return;
    bound_ = true;
    plat::Ref<SettingDialog> self(this);
    // Connects one button to one action. The handler checks the dialog reference on each click,
    // and a null button is skipped, so Build's references must be in place before this runs.
    auto bind = [self](const plat::Ref<plat::ui::Button>& button, auto fn) {
        if (auto* b = button.get())
            b->onClick.connect([self, fn] {
                if (SettingDialog* d = self.get()) fn(*d);
            });
    };
    bind(btn_close, [](SettingDialog& d) {
        click();
        d.OnBackPressed();
    });
    bind(btn_rateus, [](SettingDialog& d) { d.RateUs(); });
    bind(btn_feedback, [](SettingDialog& d) { d.FeedBack(); });
    bind(btn_folloeus, [](SettingDialog& d) { d.FollowUs(); });
    bind(btn_privacy, [](SettingDialog& d) { d.Privacy(); });
    bind(btn_control, [](SettingDialog& d) { d.ControlGame(); });
    // The numbers are the ids ClickedButton tests for: 1 for sound, 3 for music.
    bind(btn_sound, [](SettingDialog& d) { d.ClickedButton(1); });
    bind(btn_music, [](SettingDialog& d) { d.ClickedButton(3); });
    bind(btn_vi, [](SettingDialog& d) { d.ClickLanguage(0); });
    bind(btn_us, [](SettingDialog& d) { d.ClickLanguage(1); });
    bind(btn_loginGoogle, [](SettingDialog& d) { d.LoginGoogle(); });
    bind(btn_loginGGplay, [](SettingDialog& d) { d.LoginGooglePlayServies(); });
}

void SettingDialog::Show() {
    Dialog<SettingDialog>::Show();
    // With nothing saved yet, the defaults draw both switches as on.
    OnItemSound(static_cast<float>(Utils::GetInt(kSoundKey, 1)));
    OnItemMusic(Utils::GetFloat(kMusicKey, kMusicOn));
    // Any language other than ENG marks the Vietnamese button.
    const bool english = DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::ENG;
    show(selectLagUs, english);
    show(selectLagVi, !english);
    // Starts from the signed-out look, which stays when there is no cloud manager; a live session
    // then replaces it.
    showGooglePlay();
    if (PlayCloudDataManager* cloud = PlayCloudDataManager::Instance())
        if (cloud->isAuthenticated()) HideGooglePlay();
    if (auto* v = localparamas_version.get()) v->setParameter("VERSIONVALUE", plat::Application::version());
}

// Sprite 0 is the on picture and sprite 1 the off one, so the order set in Build matters. A
// missing knob or label is skipped and the other is still drawn.
void SettingDialog::drawSwitch(plat::ui::Image* knob, plat::LocalizedLabel* label, bool on) {
    if (knob) {
        if (sprites.size() >= 2) knob->setSprite(sprites[on ? 0 : 1]);
        if (auto* rt = knob->gameObject().rectTransform()) {
            // Only x moves; the knob keeps its own height in the track.
            const float y = rt->anchoredPosition().y;
            rt->setLocalPosition({on ? kKnobX : -kKnobX, y, 0.f});
        }
    }
    if (label) label->setTerm(on ? "ON" : "OFF");
}

void SettingDialog::OnItemSound(float value) { drawSwitch(img_Sound.get(), status_Sound.get(), value != 0.f); }
// A saved volume above 0 but below kMusicOn is drawn as off, and ClickedButton treats it the same
// way.
void SettingDialog::OnItemMusic(float value) { drawSwitch(img_music.get(), status_music.get(), value >= kMusicOn); }

// Flips one setting, saves it and redraws its switch; an id other than 1 or 3 only plays the
// click.
void SettingDialog::ClickedButton(int id) {
    click();
    if (id == 3) {
        const float volume = Utils::GetFloat(kMusicKey, kMusicOn) >= kMusicOn ? 0.f : kMusicOn;
        // Saved before MusicOnOff is called, since that call is not given the new volume.
        Utils::SetFloat(kMusicKey, volume);
        OnItemMusic(volume);
        if (AudioManager* audio = AudioManager::Instance()) audio->MusicOnOff();
    } else if (id == 1) {
        // Only a saved 1 counts as on here, so any other value turns the sound on.
        const int sound = Utils::GetInt(kSoundKey, 1) == 1 ? 0 : 1;
        Utils::SetInt(kSoundKey, sound);
        OnItemSound(static_cast<float>(sound));
    }
}

// 0 is Vietnamese and 1 is English. The two marks are set as a pair, so exactly one choice looks
// selected.
void SettingDialog::ClickLanguage(int id) {
    click();
    LanguageManager* language = LanguageManager::Instance();
    if (id == 0) {
        if (language) language->SetLanguage_Vietnamese();
        show(selectLagVi, true);
        show(selectLagUs, false);
    } else if (id == 1) {
        if (language) language->SetLanguage_English();
        show(selectLagVi, false);
        show(selectLagUs, true);
    }
}

void SettingDialog::setSignInLook(bool signedIn) {
    // Set before the button is checked, because LoginGoogle relies on the flag and not on the
    // picture.
    signedInLook_ = signedIn;
    plat::ui::Button* b = btn_loginGoogle.get();
    if (!b) return;
    if (auto* image = b->gameObject().getComponent<plat::ui::Image>()) {
        std::string material;
        // The signed-in look takes its material name from the root manager, or "grey" when there
        // is none.
        if (signedIn) material = RootManager::Instance() ? RootManager::Instance()->material : "grey";
        image->setMaterial(material);
    }
    // The caption is expected as the button's first child; an object placed before it would leave
    // the caption unchanged.
    if (b->gameObject().transform().childCount() > 0)
        if (auto* label = b->gameObject().transform().child(0)->gameObject().getComponent<plat::LocalizedLabel>())
            label->setTerm(signedIn ? "SIGN_OUT" : "SIGN_IN_GAMES");
}

void SettingDialog::showGooglePlay() { setSignInLook(false); }
// Despite the name, the button stays visible and clickable; it now offers to sign out.
void SettingDialog::HideGooglePlay() { setSignInLook(true); }

// The signed-in look's button signs out; the signed-out look's signs in.
void SettingDialog::LoginGoogle() {
    click();
    PlayCloudDataManager* cloud = PlayCloudDataManager::Instance();
    if (!cloud) return;
    // Both must hold for a sign-out. If the session ended while the signed-in look was still
    // shown, the click signs in again.
    if (signedInLook_ && cloud->isAuthenticated())
        cloud->Logout();
    else
        cloud->Login();
}

void SettingDialog::LoginGooglePlayServies() {
    click();
    if (PlayCloudDataManager* cloud = PlayCloudDataManager::Instance()) cloud->LoginGGplay();
}

bool SettingDialog::checkPackageAppIsPresent(std::string_view package) {
    return plat::mobile::InstalledPackages::isInstalled(package);
}

// Opens the social app through its deep link when its package is installed, and the web page
// otherwise.
void SettingDialog::FollowUs() {
    click();
    const OutsideLinks& links = OutsideLinks::current();
    const bool installed = checkPackageAppIsPresent(links.socialPackage);
    plat::Log::error("FOLLOW US: social app installed ", installed ? "true" : "false");
    plat::mobile::UrlOpener::open(installed ? links.socialDeepLink : links.socialPage);
}

std::string SettingDialog::MyEscapeURL(std::string_view text) {
    // Form escaping writes a space as "+"; the mail link wants "%20" for it, and a real "+"
    // is escaped as "%2B", so every space ends up as "%20".
    std::string out;
    // Read as unsigned so that bytes from 0x80 up print as two hex digits; a negative char would
    // widen to eight. UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Subject and body are escaped separately, before they are joined: an "&" in the text becomes
// "%26" and cannot start a new field of the mail link. The address goes in unescaped.
void SettingDialog::FeedBack() {
    click();
    const std::string subject =
        MyEscapeURL(std::string("Feedback ") + kProductName + " " + plat::Application::version());
    const std::string body = MyEscapeURL("Please tell us what we can improve in the game.");
    plat::mobile::UrlOpener::open("mailto:" + OutsideLinks::current().feedbackAddress + "?subject=" + subject +
                                  "&body=" + body);
}

// The settings dialog is not closed here; the controls dialog is shown in addition to it.
void SettingDialog::ControlGame() {
    click();
    if (DialogControl* control = DialogControl::Instance()) control->Show();
}

void SettingDialog::Privacy() {
    click();
    plat::mobile::UrlOpener::open(OutsideLinks::current().privacyPage);
}

// Opens the same page as a five-star answer in RateDialog but saves no answer, so the rating
// prompt is not stopped by it.
void SettingDialog::RateUs() {
    click();
    plat::mobile::UrlOpener::open(OutsideLinks::current().storePagePrefix + plat::Application::identifier());
}

void SettingDialog::Build(plat::GameObject& root) {
    auto& group = root.addComponent<plat::ui::CanvasGroup>();
    // The effector gets the group just added to the same root, so the group has to exist first.
    root.addComponent<AnimationDialogEffector>().canvasGroup = &group;
    auto& d = root.addComponent<SettingDialog>();
    d.usingAddStack = true;
    d.usingBack = true;
    d.title = "BTNSETTINGS";
    d.sprites = {"switch_on", "switch_off"};
    plat::GameObject* panel = DialogLayout::panel(&root, "Panel", "popup_settings");
    DialogLayout::label(panel, "txt_title", {0, 400}, "BTNSETTINGS");
    d.btn_close = &DialogLayout::button(panel, "btn_close", {700, 400}, "CLOSE", {110, 110});

    // Builds one row of caption, switch and status text, and fills the dialog's three references
    // passed in. The "switch_on" knob and the "ON" text are only starting values; Show draws the
    // saved state over them.
    auto switchRow = [&](const char* name, float y, const char* term, plat::Ref<plat::ui::Button>& button,
                         plat::Ref<plat::ui::Image>& knob, plat::Ref<plat::LocalizedLabel>& status) {
        DialogLayout::label(panel, std::string("txt_") + name, {-300, y}, term);
        plat::ui::Button& b = DialogLayout::button(panel, std::string("btn_") + name, {100, y}, "", {260, 90});
        // Relies on DialogLayout::button having put an Image on the button.
        b.gameObject().getComponent<plat::ui::Image>()->setSprite("switch_track");
        plat::GameObject* k = plat::GameObject::createUI("img_knob", &b.gameObject());
        k->rectTransform()->setSizeDelta({100, 80});
        knob = &k->addComponent<plat::ui::Image>("switch_on");
        button = &b;
        status = &DialogLayout::label(panel, std::string("status_") + name, {330, y}, "ON");
    };
    switchRow("sound", 250, "SETTING_SOUND", d.btn_sound, d.img_Sound, d.status_Sound);
    switchRow("music", 130, "SETTING_MUSIC", d.btn_music, d.img_music, d.status_music);

    DialogLayout::label(panel, "txt_language", {-300, 10}, "SETTING_LANGUAGE");
    d.btn_vi = &DialogLayout::button(panel, "btn_vi", {80, 10}, "LANG_VI", {220, 90});
    d.btn_us = &DialogLayout::button(panel, "btn_us", {330, 10}, "LANG_EN", {220, 90});
    auto mark = [](plat::ui::Button& b) {
        plat::GameObject* m = plat::GameObject::createUI("mark", &b.gameObject());
        // Half of the 220 by 90 button size, so a new size needs a new position here.
        m->rectTransform()->setAnchoredPosition({110, 45});  // on the corner, clear of the caption
        m->rectTransform()->setSizeDelta({40, 40});
        m->addComponent<plat::ui::Image>("mark_selected");
        return m;
    };
    // The language buttons must exist by now, since both are dereferenced. Both marks start out
    // shown, and Show leaves one active.
    d.selectLagVi = mark(*d.btn_vi.get());
    d.selectLagUs = mark(*d.btn_us.get());

    d.btn_loginGoogle = &DialogLayout::button(panel, "btn_loginGoogle", {-280, -120}, "SIGN_IN_GAMES", {520, 100});
    d.btn_loginGGplay = &DialogLayout::button(panel, "btn_loginGGplay", {280, -120}, "SIGN_IN_PLAY", {520, 100});
    // The bottom row steps by 240 from -480 to 480; with buttons 220 wide, 20 is left between
    // neighbours.
    d.btn_rateus = &DialogLayout::button(panel, "btn_rateus", {-480, -260}, "SETTING_RATE", {220, 100});
    d.btn_feedback = &DialogLayout::button(panel, "btn_feedback", {-240, -260}, "SETTING_FEEDBACK", {220, 100});
    d.btn_folloeus = &DialogLayout::button(panel, "btn_folloeus", {0, -260}, "SETTING_FOLLOW", {220, 100});
    d.btn_privacy = &DialogLayout::button(panel, "btn_privacy", {240, -260}, "SETTING_PRIVACY", {220, 100});
    d.btn_control = &DialogLayout::button(panel, "btn_control", {480, -260}, "SETTING_CONTROLS", {220, 100});
    // Show fills this label's VERSIONVALUE parameter with the application version.
    d.localparamas_version = &DialogLayout::label(panel, "txt_version", {0, -380}, "SETTING_VERSION");
}
