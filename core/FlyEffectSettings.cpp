/*
 * Loads the coin and gem fly-effect settings from JSON and applies them to the objects that play
 * the effect. The icon member is read first and its flight time worked out, so a flight too long
 * for an icon's lifetime stops the load before the currencies are read. The result then feeds two
 * places: iconTemplate builds a flying icon from the shared flight figures, and configure hands a
 * controller the modes, pace and sound of one currency.
 */
#include "core/FlyEffectSettings.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/RoyalCollectingController.h"
#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {

constexpr EnumNames<RoyalCollectingAnimation::PLAY_SOUND_MODE, 3> kSoundModes{{{
    {RoyalCollectingAnimation::PLAY_SOUND_MODE::None, "None"},
    {RoyalCollectingAnimation::PLAY_SOUND_MODE::Start_Beginning, "Start_Beginning"},
    {RoyalCollectingAnimation::PLAY_SOUND_MODE::End_The_Collect, "End_The_Collect"},
}}};

constexpr EnumNames<RoyalCollectingAnimation::EXPANSION_MODE, 2> kExpansionModes{{{
    {RoyalCollectingAnimation::EXPANSION_MODE::Going_Up, "Going_Up"},
    {RoyalCollectingAnimation::EXPANSION_MODE::Explosive, "Explosive"},
}}};

// The negated test also refuses NaN, which a plain v <= 0 would let through. animationSpeed has to
// pass here because flightSeconds divides by a step made from it.
float positive(TableReader::Entry& e, std::string_view member) {
    const float v = e.number(member);
    if (!(v > 0)) e.fail(member, "must be above 0");
    return v;
}

// The sprite must be named, while sound and nameItem fall back to empty text. finish comes last
// because it looks for members nobody has read.
FlyEffectSettings::Currency readCurrency(TableReader::Entry e) {
    FlyEffectSettings::Currency c;
    c.sprite = e.text("sprite");
    if (c.sprite.empty()) e.fail("sprite", "an icon sprite is required");
    c.playSoundMode = e.enumeration("playSoundMode", kSoundModes, "PLAY_SOUND_MODE");
    c.expansionMode = e.enumeration("expansionMode", kExpansionModes, "EXPANSION_MODE");
    c.emissionRate = e.number("emissionRate");
    if (c.emissionRate < 0) e.fail("emissionRate", "must not be negative");
    c.sound = e.text("sound", "");
    c.nameItem = e.text("nameItem", "");
    e.finish();
    return c;
}

}  // namespace

float FlyEffectSettings::flightSeconds() const {
    // Both phases advance by one fixed step at a time.
    const float step = plat::Time::fixedDeltaTime() * icon.animationSpeed;
    // Each phase is rounded up on its own, since it ends on a whole step. With a fixed step of
    // 0.02 s, an expansion of 0.5 and a speed of 1.5, step is 0.03, so the phases take 17 and 34
    // steps: 51 steps, or 1.02 s.
    const float steps = std::ceil(icon.expansionDuration / step) + std::ceil(1.f / step);
    return steps * plat::Time::fixedDeltaTime();
}

FlyEffectSettings FlyEffectSettings::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    FlyEffectSettings s;
    TableReader::Entry icon = top.object("icon");
    s.icon.moveUpFactor = icon.number("moveUpFactor");
    s.icon.moveHorizontalFactor = icon.number("moveHorizontalFactor");
    s.icon.scaleDiminutionFactor = positive(icon, "scaleDiminutionFactor");
    s.icon.expansionDuration = icon.number("expansionDuration");
    if (s.icon.expansionDuration < 0) icon.fail("expansionDuration", "must not be negative");
    s.icon.animationSpeed = positive(icon, "animationSpeed");
    // Must follow the reads above, as flightSeconds uses both expansionDuration and
    // animationSpeed. A flight exactly as long as the lifetime is refused too.
    if (s.flightSeconds() >= RoyalCollectingController::kIconLifetime)
        icon.fail("animationSpeed", "an icon would need " + std::to_string(s.flightSeconds()) +
                                        " s to reach its counter; it lives 2.2 s");
    icon.finish();
    s.coin = readCurrency(top.object("coin"));
    s.gem = readCurrency(top.object("gem"));
    top.finish();
    return s;
}

FlyEffectSettings FlyEffectSettings::fromContent() {
    return load(plat::Application::contentPath() + "/" + std::string(kFile));
}

plat::Template FlyEffectSettings::iconTemplate(bool isCoin) const {
    // The builder below captures copies, not this, so the template can outlive the settings
    // object.
    const Icon tune = icon;
    const std::string sprite = isCoin ? coin.sprite : gem.sprite;
    return plat::Template::makeUi(isCoin ? "CoinIcon" : "GemIcon", [tune, sprite](plat::GameObject& root) {
        root.rectTransform()->setSizeDelta({64, 64});
        auto& image = root.addComponent<plat::ui::Image>(sprite);
        image.setRaycastTarget(false);
        image.setEnabled(false);
        auto& flight = root.addComponent<RoyalCollectingAnimation>();
        flight.moveUpFactor = tune.moveUpFactor;
        flight._moveHorizontalFactor = tune.moveHorizontalFactor;
        flight._scaleDiminutionFactor = tune.scaleDiminutionFactor;
        flight._expansionDuration = tune.expansionDuration;
        flight._animationSpeed = tune.animationSpeed;
        flight._image = &image;
    });
}

void FlyEffectSettings::configure(RoyalCollectingController& controller, bool isCoin) const {
    const Currency& c = isCoin ? coin : gem;
    controller._playSoundMode = c.playSoundMode;
    controller._expansionMode = c.expansionMode;
    controller.emissionRate = c.emissionRate;
    // Without an audio manager, a sound name or a matching clip, the controller keeps the audio it
    // already had.
    if (AudioManager* audio = AudioManager::Instance(); audio && !c.sound.empty())
        if (ClipPtr* clip = audio->clipField(c.sound)) controller.audio = *clip;
}
