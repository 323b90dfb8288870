#pragma once
// The settings dialog: sound and music switches, Vietnamese or English, the version, the
// games-service sign-in button and the outside links (store page, feedback mail, social page,
// privacy page) and the controls dialog. Opened by the top bar and by the fight's pause panel.
#include <string>
#include <string_view>
#include <vector>

#include "core/Dialog.h"
#include "platform/core/Ref.h"

namespace plat {
class LocalizedLabel;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class SettingDialog : public Dialog<SettingDialog> {
public:
    static constexpr const char* kSoundKey = "enable_audio";
    static constexpr const char* kMusicKey = "enable_music";
    static constexpr float kMusicOn = 0.6f;

    plat::Ref<plat::ui::Button> btn_close;
    plat::Ref<plat::ui::Button> btn_rateus, btn_feedback, btn_folloeus, btn_privacy, btn_control;
    plat::Ref<plat::ui::Button> btn_sound, btn_music, btn_vi, btn_us;
    plat::Ref<plat::ui::Button> btn_loginGoogle;
    plat::Ref<plat::ui::Button> btn_loginGGplay;  // the second sign-in button
    std::vector<std::string> sprites;             // [0] switch on, [1] switch off
    plat::Ref<plat::ui::Image> img_Sound, img_music;
    plat::Ref<plat::LocalizedLabel> status_Sound, status_music;
    plat::Ref<plat::GameObject> selectLagVi, selectLagUs;
    plat::Ref<plat::LocalizedLabel> localparamas_version;

    void Show() override;
    void ClickedButton(int id);
    void ClickLanguage(int id);
    void OnItemSound(float value);
    void OnItemMusic(float value);
    void showGooglePlay();
    void HideGooglePlay();
    void LoginGoogle();
    // The second sign-in button: click sound, then the sign-in manager's second entry.
    void LoginGooglePlayServies();
    void FollowUs();
    static bool checkPackageAppIsPresent(std::string_view package);
    void FeedBack();
    static std::string MyEscapeURL(std::string_view text);
    void ControlGame();
    void Privacy();
    void RateUs();

    // Whether the sign-in button shows its signed-in look.
    bool signedInLook() const { return signedInLook_; }

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    void drawSwitch(plat::ui::Image* knob, plat::LocalizedLabel* label, bool on);
    void setSignInLook(bool signedIn);
    bool bound_ = false;
    bool signedInLook_ = false;
};
