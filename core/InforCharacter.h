#pragma once
// The hero stat card: a hero form's name, hit points, attack, mana and critical chance as texts
// and bars (each bar full at 600), and optionally its idle figure. It shows the roster record
// of its own characterState (Init) or a record handed to it (InitCharacter).
#include <functional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/IndexInformation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace plat {
class GameObject;
class LocalizedLabel;
class SkeletonGraphic;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace plat

class InforCharacter : public plat::Behaviour {
public:
    static constexpr float kBarFull = 600;

    CharacterState characterState = CharacterState::None;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<plat::LocalizedLabel> txt_name;
    plat::Ref<plat::ui::Text> txt_hp;
    plat::Ref<plat::ui::Text> txt_atk;
    plat::Ref<plat::ui::Text> txt_mp;
    plat::Ref<plat::ui::Text> txt_crit;
    plat::Ref<plat::ui::Image> hp_slider;
    plat::Ref<plat::ui::Image> atk_slider;
    plat::Ref<plat::ui::Image> mp_slider;
    plat::Ref<plat::ui::Image> crit_slider;
    IndexInformation* index = nullptr;  // the record last shown by Init
    bool isShowCharacter = false;

    // Shows the roster record of characterState; a value the roster lacks leaves the card as
    // it was (and index empty).
    void Init(bool isShowCharacter);
    // Shows the record; with avatars, the first image shows its first avatar. The idle figure
    // is loaded once when the card shows figures or isLoadAsset asks for it, and loadSuccess
    // runs once when it is up.
    void InitCharacter(const IndexInformation& record, const std::vector<plat::Ref<plat::ui::Image>>& avatars,
                       bool isLoadAsset, std::function<void()> loadSuccess);
    IndexInformation* GetIndexInformation() const { return index; }

    // A card at position under parent: the name over four bars with their values (hit
    // points, attack, mana, critical chance), showing its figures in figure.
    static InforCharacter& Build(plat::GameObject* parent, const std::string& name, plat::Vector2 position,
                                 plat::SkeletonGraphic* figure);
    void SetCharacter(CharacterState character) { characterState = character; }

private:
    void showStats(const IndexInformation& record);
    void loadFigure(const IndexInformation& record, std::function<void()> loadSuccess);
};
