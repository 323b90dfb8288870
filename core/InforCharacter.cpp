/*
 * Fills a hero stat card from a record and can ask the root manager to load the matching idle
 * figure. Init looks the record up by the card's own characterState and remembers it, while
 * InitCharacter takes a record from the caller; both pass through the same stat and figure steps.
 * A record whose id is None stands for a random pick and gets placeholders instead of numbers.
 * Build creates the card's objects and wires the references that the other methods fill.
 */
#include "core/InforCharacter.h"

#include <sstream>

#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Stream formatting drops trailing zeros, so 150.0 reads "150" and 12.5 reads "12.5";
// std::to_string would print six decimals.
std::string decimal(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void setText(const plat::Ref<plat::ui::Text>& label, const std::string& s) {
    if (auto* t = label.get()) t->setText(s);
}

// A stat of 300 fills half the bar, 300 / 600 = 0.5.
void setFill(const plat::Ref<plat::ui::Image>& bar, float v) {
    if (auto* b = bar.get()) b->setFillAmount(v / InforCharacter::kBarFull);
}

}  // namespace

void InforCharacter::Init(bool showCharacter) {
    isShowCharacter = showCharacter;
    RootManager* root = RootManager::Instance();
    // Assigned before the check, so a failed lookup also clears the record of an earlier Init
    // while the old texts stay on screen.
    index = root ? root->GetIndexInformation(characterState) : nullptr;
    if (!index) return;
    showStats(*index);
    if (isShowCharacter) loadFigure(*index, {});
}

// Leaves index alone, so GetIndexInformation still answers with the record of the last Init.
void InforCharacter::InitCharacter(const IndexInformation& record,
                                   const std::vector<plat::Ref<plat::ui::Image>>& avatars, bool isLoadAsset,
                                   std::function<void()> loadSuccess) {
    showStats(record);
    const bool random = record.id == CharacterState::None;
    if (!random && !avatars.empty() && !record.spAvatar.empty())
        if (auto* first = avatars.front().get()) first->setSprite(record.spAvatar.front());
    // A random record loads a figure only when isLoadAsset asks for it. Without a figure load,
    // loadSuccess is never called.
    if (isLoadAsset || (!random && isShowCharacter)) loadFigure(record, std::move(loadSuccess));
}

void InforCharacter::showStats(const IndexInformation& r) {
    if (r.id == CharacterState::None) {
        // "RANDOM" is set as a localisation term, whereas a hero's name below is shown as the
        // literal text of its record.
        if (auto* name = txt_name.get()) name->setTerm("RANDOM");
        for (const auto* bar : {&hp_slider, &atk_slider, &mp_slider, &crit_slider})
            if (auto* b = bar->get()) b->setFillAmount(0);
        for (const auto* text : {&txt_hp, &txt_atk, &txt_mp, &txt_crit}) setText(*text, "?");
        return;
    }
    if (auto* name = txt_name.get()) name->setText(r.name);
    setText(txt_hp, decimal(r.maxHp));
    setText(txt_atk, decimal(r.atk));
    setText(txt_mp, decimal(r.maxMp));
    setText(txt_crit, decimal(r.criticalPercent));
    setFill(hp_slider, r.maxHp);
    setFill(atk_slider, r.atk);
    setFill(mp_slider, r.maxMp);
    setFill(crit_slider, r.criticalPercent);
}

void InforCharacter::loadFigure(const IndexInformation& record, std::function<void()> loadSuccess) {
    if (RootManager* root = RootManager::Instance())
        root->LoadSkeletonIdle(skeletonGraphic.get(), record.assetReferenceUI, std::move(loadSuccess));
}

InforCharacter& InforCharacter::Build(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                      plat::SkeletonGraphic* figure) {
    plat::GameObject* cardObject = plat::GameObject::createUI(name, parent);
    cardObject->rectTransform()->setAnchoredPosition(position);
    auto& card = cardObject->addComponent<InforCharacter>();
    card.skeletonGraphic = figure;
    card.txt_name = &DialogLayout::label(cardObject, "txt_name", {0, 90}, "", {460, 70});
    const char* stats[] = {"hp", "atk", "mp", "crit"};
    plat::Ref<plat::ui::Image>* bars[] = {&card.hp_slider, &card.atk_slider, &card.mp_slider, &card.crit_slider};
    plat::Ref<plat::ui::Text>* values[] = {&card.txt_hp, &card.txt_atk, &card.txt_mp, &card.txt_crit};
    // The three arrays are parallel, so their order must match. Rows step down by 45 units: y is
    // 30, -15, -60 and -105.
    for (size_t i = 0; i < 4; ++i) {
        const float y = 30.f - 45.f * static_cast<float>(i);
        plat::GameObject* bar = plat::GameObject::createUI(std::string(stats[i]) + "_bar", cardObject);
        bar->rectTransform()->setAnchoredPosition({-40, y});
        bar->rectTransform()->setSizeDelta({300, 26});
        auto& fill = bar->addComponent<plat::ui::Image>(std::string("bar_") + stats[i]);
        fill.setRaycastTarget(false);
        plat::ui::Text& value = DialogLayout::text(cardObject, std::string("txt_") + stats[i], {200, y}, {}, {140, 40});
        *bars[i] = &fill;
        *values[i] = &value;
    }
    return card;
}
