/*
 * Shows what a mode pays and lets the player choose the AI level. SetItemReward stores the rows
 * and the mode id, SelectMode picks the story or the versus/tournament layout, and InitReward
 * fills that layout's cells. A chosen level goes through ClickChangAILevel, which remembers it for
 * the mode, and initSelectImg, which makes it the next fight's level and updates the picker. The
 * mode, team size and levels are shared state in DataUtils, so they must be set before these
 * methods are called.
 */
#include "menus/RewardModeUI.h"

#include <array>
#include <charconv>
#include <string>

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/SelectModeUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using AI = DataUtils::TYPE_AI;
using Mode = DataUtils::TYPE_MODE;
using Team = DataUtils::TYPE_CHARACTER_MODE;
using Kind = RewardEmpty::TypeReward;

constexpr int kCells = 3;
// Cells are 180 wide and their amount texts 220, so this step leaves gaps of 80 and 40 between
// neighbours.
constexpr float kCellStep = 260;
// Indexed by TYPE_AI and, in Build, by the order of the picker's buttons; both must match this
// order.
constexpr std::array<const char*, 4> kLevelTerms{"Easy", "Normal", "Hard", "Extreme"};

void clicked() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
}

bool oneVsOne() { return DataUtils::type_character_mode == Team::ONEVSONE; }

bool showsAmount(Kind kind) { return kind == Kind::COIN || kind == Kind::GEM; }

// A decimal number without trailing zeros: 100, 1.5.
std::string decimal(float value) {
    std::array<char, 48> buffer{};
    // Without a precision to_chars gives the shortest digits that read back as the same float. It
    // writes no terminator, so the string is cut at end; a value that does not fit the buffer
    // falls back to to_string.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::to_string(value);
}

void setActive(const plat::Ref<plat::GameObject>& object, bool on) {
    if (plat::GameObject* g = object.get()) g->setActive(on);
}

// The cell's picture says what it pays: coins, gems or a hero.
void showKind(const RewardModeUI::RewardItemUI& cell, Kind kind) {
    plat::GameObject* g = cell.root.get();
    plat::ui::Image* image = g ? g->getComponent<plat::ui::Image>() : nullptr;
    if (!image) return;
    image->setSprite(kind == Kind::COIN       ? "reward_cell_coin"
                     : kind == Kind::GEM      ? "reward_cell_gem"
                     : kind == Kind::CHARATER ? "reward_cell_hero"
                                              : "reward_cell_none");
}

// The shown cells of a layout stand side by side, centred.
void centre(const std::vector<RewardModeUI::RewardItemUI>& cells) {
    std::vector<plat::RectTransform*> shown;
    for (const auto& cell : cells)
        if (plat::GameObject* g = cell.root.get(); g && g->activeSelf() && g->rectTransform())
            shown.push_back(g->rectTransform());
    // Three shown cells start at -260 and stand at -260, 0 and 260; two stand at -130 and 130.
    // With none shown the size_t subtraction wraps, but the loop does not run and the value goes
    // unused.
    const float first = -kCellStep * static_cast<float>(shown.size() - 1) / 2.f;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setAnchoredPosition({first + kCellStep * static_cast<float>(i), shown[i]->anchoredPosition().y});
}

// A null text hides the amount; otherwise the text object is switched on again, as an earlier row
// may have hidden it.
void showValue(const RewardModeUI::RewardItemUI& cell, const std::string* text) {
    plat::ui::Text* value = cell.txt_value.get();
    if (!value) return;
    value->gameObject().setActive(text != nullptr);
    if (text) value->setText(*text);
}

}  // namespace

DataUtils::TYPE_AI RewardModeUI::StoredTournamentLevel() {
    // A missing key reads as 0, and a number outside EASY to EXTTREME is pulled to the nearer end,
    // so the cast gives a level the picker offers.
    int level = Utils::GetInt(kTournamentLevelKey, 0);
    if (level < static_cast<int>(AI::EASY)) level = static_cast<int>(AI::EASY);
    if (level > static_cast<int>(AI::EXTTREME)) level = static_cast<int>(AI::EXTTREME);
    return static_cast<AI>(level);
}

void RewardModeUI::onStart() {
    // Loaded before SelectMode below, which reads the remembered level.
    DataUtils::typeAI_Tournament_1vs1 = StoredTournamentLevel();
    idMode = SelectModeUI::GetIndex(DataUtils::type_mode);
    plat::Ref<RewardModeUI> self(this);
    const std::pair<plat::Ref<plat::ui::Button>*, AI> levels[] = {
        {&btn_esay, AI::EASY}, {&btn_normal, AI::NORMAL}, {&btn_hard, AI::HARD}, {&btn_extreme, AI::EXTTREME}};
    for (const auto& [button, level] : levels) {
        if (plat::ui::Button* b = button->get()) {
            // The level is copied under its own name because C++17 does not let a lambda capture a
            // structured binding directly.
            b->onClick.connect([self, level = level] {
                if (RewardModeUI* panel = self.get()) panel->ClickChangAILevel(level);
            });
        }
    }
    if (plat::ui::Button* b = btn_clickedAI.get()) {
        b->onClick.connect([self] {
            if (RewardModeUI* panel = self.get()) panel->ShowBgAI();
        });
    }
    // Closes the picker at once, so it is not seen open while the fade in AIHint runs.
    setPickerOpen(false);
    AIHint();
    if (idMode == 1 || idMode == 2)
        SelectMode(false);
    else if (idMode == 0)
        SelectMode(true);
    else
        gameObject().setActive(false);
}

void RewardModeUI::SetItemReward(int id, const std::vector<RewardEmpty>& dataReward) {
    idMode = id;
    // Stored before SelectMode, whose InitReward does nothing while there are no rows.
    rewardEmpties = dataReward;
    gameObject().setActive(true);
    if (id == 1 || id == 2)
        SelectMode(false);
    else if (id == 3)
        gameObject().setActive(false);
    else if (id == 0)
        SelectMode(true);
}

void RewardModeUI::showLayout(plat::ui::CanvasGroup* group, bool on) {
    if (!group) return;
    // Alpha alone would leave an invisible group clickable, and the two layouts lie on top of each
    // other, so all three settings change together.
    group->setAlpha(on ? 1.f : 0.f);
    group->setInteractable(on);
    group->setBlocksRaycasts(on);
}

// Each mode and team size has a level of its own. Every mode other than VERSUS gets the tournament
// levels, so callers have to look at the mode first where that matters.
DataUtils::TYPE_AI RewardModeUI::rememberedLevel() {
    if (DataUtils::type_mode == Mode::VERSUS)
        return oneVsOne() ? DataUtils::typeAI_Versus_1vs1 : DataUtils::typeAI_Versus_3vs3;
    return oneVsOne() ? DataUtils::typeAI_Tournament_1vs1 : DataUtils::typeAI_Tournament_3vs3;
}

void RewardModeUI::SelectMode(bool isSorty) {
    if (isSorty) {
        showLayout(gameObject().getComponent<plat::ui::CanvasGroup>(), true);
        // Story fights are one on one, so a team size left over from another mode is reset here.
        DataUtils::type_character_mode = Team::ONEVSONE;
        showLayout(storyTranining.get(), true);
        showLayout(vesusTournament.get(), false);
        // The story branch of InitReward ignores the level; EASY only fills the parameter.
        InitReward(idMode, AI::EASY);
        return;
    }
    showLayout(storyTranining.get(), false);
    showLayout(vesusTournament.get(), true);
    const Mode mode = DataUtils::type_mode;
    // Only these two modes have a remembered AI level; for others the layout is shown with its
    // cells untouched.
    if (mode != Mode::TOURMENT && mode != Mode::VERSUS) return;
    const AI level = rememberedLevel();
    ClickedMode(false);
    if (mode == Mode::TOURMENT) ClickChangAILevel(level);
    InitReward(idMode, level);
    initSelectImg(level);
}

void RewardModeUI::Show() { DataUtils::typeAI_Tournament_1vs1 = StoredTournamentLevel(); }

// The parameter is not used: the team size comes from DataUtils::type_character_mode, which must
// be set before the call. The level is looked up again because each team size remembers its own.
void RewardModeUI::ClickedMode(bool /*is1Vs1*/) {
    clicked();
    const AI level = rememberedLevel();
    initSelectImg(level);
    InitReward(idMode, level);
}

void RewardModeUI::ClickChangAILevel(DataUtils::TYPE_AI aI) {
    clicked();
    const Mode mode = DataUtils::type_mode;
    if (mode == Mode::TOURMENT) {
        const AI stored = StoredTournamentLevel();
        MessengeDialog* box = MessengeDialog::Instance();
        // The question is asked only when a tournament is stored, the level really differs from
        // its level and a message box exists. Otherwise the level changes at once.
        if (stored != aI && Utils::isHashkeyData(RootManager::kTournamentKey) && box) {
            plat::Ref<RewardModeUI> self(this);
            box->SetMessYesNo(plat::Localization::translate("WARNINGNEWTOURNAMENT"), [self, aI](bool yes) {
                // The answer comes later, when the panel may be gone, so the reference is checked
                // again. On a no nothing has been changed yet, and the old level stays.
                RewardModeUI* panel = self.get();
                if (!yes || !panel) return;
                if (RootManager* root = RootManager::Instance())
                    root->DeleteTournament();
                else
                    Utils::DeleteKeyData(RootManager::kTournamentKey);
                // Set only after the old tournament is deleted. Both character lists are emptied
                // as well, so its fighters do not carry over into the new one.
                DataUtils::typeAI_Tournament_1vs1 = aI;
                DataUtils::characterStates->clear();
                DataUtils::tempCharacterTournament1vs1->clear();
                panel->initSelectImg(DataUtils::typeAI_Tournament_1vs1);
                panel->InitReward(panel->idMode, aI);
            });
            box->Show();
            return;
        }
        DataUtils::typeAI_Tournament_1vs1 = aI;
        initSelectImg(DataUtils::typeAI_Tournament_1vs1);
        InitReward(idMode, aI);
    } else if (mode == Mode::VERSUS) {
        // Versus has no running bracket to lose, so the level changes without a question and is
        // kept for the current team size only.
        if (oneVsOne())
            DataUtils::typeAI_Versus_1vs1 = aI;
        else
            DataUtils::typeAI_Versus_3vs3 = aI;
        initSelectImg(aI);
        InitReward(idMode, aI);
    }
}

// Makes typeAI the level of the next fight and brings the stars and the button's label in line
// with it. The picker fades out, since a choice has been made. A level outside the four terms
// leaves the label as it was.
void RewardModeUI::initSelectImg(DataUtils::TYPE_AI typeAI) {
    DataUtils::type_AI = typeAI;
    UpdateStar(static_cast<int>(typeAI));
    AIHint();
    const int index = static_cast<int>(typeAI);
    if (plat::LocalizedLabel* label = txt_valueAI.get(); label && index >= 0 && index < int(kLevelTerms.size()))
        label->setTerm(kLevelTerms[static_cast<size_t>(index)]);
}

void RewardModeUI::InitReward(int id, DataUtils::TYPE_AI typeAI) {
    if (!rewardEmpties) return;
    idMode = id;
    const std::vector<RewardEmpty>& rows = *rewardEmpties;
    if (id == 0) {
        // Stops at the shorter of rows and cells, so rows beyond the built cells are not shown.
        for (size_t i = 0; i < rows.size() && i < rewardItemsStory.size(); ++i) {
            const RewardItemUI& cell = rewardItemsStory[i];
            setActive(cell.root, true);
            showKind(cell, rows[i].typeReward);
            if (!showsAmount(rows[i].typeReward)) {
                showValue(cell, nullptr);
                continue;
            }
            // A negative value stands for an amount not yet known.
            const std::string text = rows[i].valueReward < 0 ? "???" : decimal(rows[i].valueReward);
            showValue(cell, &text);
        }
        centre(rewardItemsStory);
    } else if (id == 1 || id == 2) {
        const int level = static_cast<int>(typeAI);
        for (size_t i = 0; i < rewardItemsVesusTournament.size(); ++i) {
            const RewardItemUI& cell = rewardItemsVesusTournament[i];
            if (i >= rows.size()) {
                setActive(cell.root, false);
                continue;
            }
            setActive(cell.root, true);
            const RewardEmpty& row = rows[i];
            showKind(cell, row.typeReward);
            // A row without an amount for this level shows none.
            if (!showsAmount(row.typeReward) || level < 0 || static_cast<size_t>(level) >= row.detalReward.size()) {
                showValue(cell, nullptr);
                continue;
            }
            int amount = row.detalReward[static_cast<size_t>(level)];
            // The cast drops the fraction: 25 becomes 37.5 and shows as 37.
            if (DataUtils::type_character_mode == Team::MUTILVSMUTIL)
                amount = static_cast<int>(static_cast<float>(amount) * 1.5f);
            const std::string text = std::to_string(amount);
            showValue(cell, &text);
        }
        centre(rewardItemsVesusTournament);
    }
}

// At most one line is on; an id without a line switches them all off.
void RewardModeUI::UpdateStar(int id) {
    for (size_t i = 0; i < lineStar.size(); ++i)
        if (plat::ui::Image* line = lineStar[i].get()) line->gameObject().setActive(static_cast<int>(i) == id);
}

// Sets the picker's end state without a fade. The arrow is turned over by a negative y scale, and
// the stars are refreshed on opening because the level may have changed while it was closed.
void RewardModeUI::setPickerOpen(bool open) {
    if (plat::ui::CanvasGroup* picker = bg_popupAI.get()) showLayout(picker, open);
    if (plat::ui::Image* arrow = bg_down.get())
        arrow->gameObject().transform().setLocalScale({1, open ? -1.f : 1.f, 1});
    if (open) UpdateStar(static_cast<int>(DataUtils::type_AI.get()));
}

void RewardModeUI::fadePicker(bool open) {
    plat::ui::CanvasGroup* picker = bg_popupAI.get();
    if (!picker) return;
    plat::Ref<RewardModeUI> self(this);
    // A fade still running on this picker is stopped first, so that two fades do not pull its
    // alpha in different directions.
    plat::tween::kill(plat::TweenTarget(picker));
    // The fade moves only the alpha. Clicks and the arrow switch at its end, through
    // setPickerOpen, so an opening picker takes no clicks until it is fully shown.
    plat::tween::fade(*picker, open ? 1.f : 0.f, kPickerFade).onComplete([self, open] {
        if (RewardModeUI* panel = self.get()) panel->setPickerOpen(open);
    });
}

void RewardModeUI::ShowBgAI() {
    plat::ui::CanvasGroup* picker = bg_popupAI.get();
    if (!picker) return;
    // A fully shown picker closes; a hidden or half-faded one opens. The exact comparison works
    // because setPickerOpen writes precisely 1 at the end of an opening fade.
    fadePicker(picker->alpha() != 1.f);
}

void RewardModeUI::AIHint() { fadePicker(false); }

// Creates both layouts in the same place, each with its own cells; SelectMode later shows one of
// them. Only the versus layout gets the level button and the picker, as story has no level to
// choose.
RewardModeUI& RewardModeUI::Build(plat::GameObject* parent) {
    plat::GameObject* root = plat::GameObject::createUI("RewardModeUI", parent);
    root->rectTransform()->setSizeDelta({1000, 420});
    root->rectTransform()->setAnchoredPosition({0, -130});
    root->addComponent<plat::ui::CanvasGroup>();
    auto& panel = root->addComponent<RewardModeUI>();

    auto layout = [root](const char* name) {
        plat::GameObject* g = plat::GameObject::createUI(name, root);
        g->rectTransform()->setSizeDelta({1000, 420});
        return &g->addComponent<plat::ui::CanvasGroup>();
    };
    auto cells = [](plat::ui::CanvasGroup* group, std::vector<RewardItemUI>& into) {
        for (int i = 0; i < kCells; ++i) {
            // A cell shows once a reward row fills it; its amount stands under its picture.
            plat::GameObject* cell =
                DialogLayout::panel(&group->gameObject(), "cell" + std::to_string(i), "reward_cell_none", {180, 180});
            // Starts the cells at x -260, 0 and 260. centre() later changes x by how many are
            // shown and keeps this y.
            cell->rectTransform()->setAnchoredPosition({kCellStep * static_cast<float>(i - 1), -40});
            cell->setActive(false);
            plat::ui::Text& value = DialogLayout::text(cell, "txt_value", {0, -125}, {}, {220, 56});
            into.push_back({cell, &value});
        }
    };
    panel.storyTranining = layout("StoryLayout");
    cells(panel.storyTranining.get(), panel.rewardItemsStory);
    panel.vesusTournament = layout("VersusLayout");
    plat::GameObject* versus = &panel.vesusTournament->gameObject();
    cells(panel.vesusTournament.get(), panel.rewardItemsVesusTournament);

    plat::ui::Button& pick = DialogLayout::button(versus, "btn_clickedAI", {0, 150}, kLevelTerms[0], {360, 90});
    panel.btn_clickedAI = &pick;
    // Needs DialogLayout::button to put the localized label at child 0; initSelectImg changes its
    // term later.
    panel.txt_valueAI = pick.gameObject().child(0)->getComponent<plat::LocalizedLabel>();
    plat::GameObject* arrow = plat::GameObject::createUI("bg_down", &pick.gameObject());
    arrow->rectTransform()->setSizeDelta({40, 40});
    arrow->rectTransform()->setAnchoredPosition({150, 0});
    panel.bg_down = &arrow->addComponent<plat::ui::Image>("arrow_down");
    // The four lines share one spot and UpdateStar leaves one visible. Line i belongs to level i
    // and uses picture i + 1, so the first is star_line_1.
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* line = plat::GameObject::createUI("lineStar" + std::to_string(i), &pick.gameObject());
        line->rectTransform()->setSizeDelta({200, 40});
        line->rectTransform()->setAnchoredPosition({0, -60});
        auto& image = line->addComponent<plat::ui::Image>("star_line_" + std::to_string(i + 1));
        // The line is only decoration and must not catch clicks.
        image.setRaycastTarget(false);
        panel.lineStar.emplace_back(&image);
    }

    // The picker opens over the reward cells, below its button.
    plat::GameObject* popup = plat::GameObject::createUI("PopupAI", versus);
    popup->rectTransform()->setSizeDelta({380, 420});
    popup->rectTransform()->setAnchoredPosition({0, -90});
    popup->addComponent<plat::ui::Image>("popup_ai");
    panel.bg_popupAI = &popup->addComponent<plat::ui::CanvasGroup>();
    // Buttons, names and kLevelTerms are matched by index, so their orders must agree. The buttons
    // stand at y 135, 45, -45 and -135; at 80 high that leaves 10 between them.
    plat::Ref<plat::ui::Button>* levels[] = {&panel.btn_esay, &panel.btn_normal, &panel.btn_hard, &panel.btn_extreme};
    const char* names[] = {"btn_esay", "btn_normal", "btn_hard", "btn_extreme"};
    for (size_t i = 0; i < 4; ++i)
        *levels[i] = &DialogLayout::button(popup, names[i], {0, 135.f - 90.f * static_cast<float>(i)}, kLevelTerms[i],
                                           {340, 80});
    return panel;
}
