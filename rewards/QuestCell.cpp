/*
 * Draws one quest or achievement record into a recycled row and hands presses to the listener.
 * onCreate wires the button once, setData binds the record the row now stands for, and
 * RefreshCellView draws that same record again. The row owns neither record nor listener, so both
 * must outlive the binding.
 */
#include "rewards/QuestCell.h"

#include "core/QuestEmpty.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "rewards/IClickedButtonListerner.h"

namespace {
constexpr float kRowWidth = 1500;
}

void QuestCell::onCreate() {
    findParts(gameObject());
    if (plat::ui::Button* b = btn_claim.get()) {
        // The handler keeps a Ref and tests it on each press instead of trusting a raw this.
        plat::Ref<QuestCell> self(this);
        b->onClick.connect([self] {
            if (QuestCell* c = self.get()) c->Clicked();
        });
    }
}

void QuestCell::setData(bool daily, const std::vector<std::string>&, QuestEmpty* record,
                        IClickedButtonListerner* listener) {
    questEmpty = record;
    clickedButtonListerner = listener;
    isQuest = daily;
    init();
}

void QuestCell::RefreshCellView() { init(); }

void QuestCell::Clicked() {
    if (questEmpty && clickedButtonListerner) clickedButtonListerner->OnClickedItem(questEmpty);
}

void QuestCell::init() {
    QuestEmpty* quest = questEmpty;
    if (!quest) return;
    const std::string kind = questTypeName(quest->idQuest);
    const int p = quest->currentQuest;
    const int m = quest->maxQuest;
    plat::LocalizedLabel* name = txt_name.get();
    // A recycled row may still carry the target parameter of the achievement it showed before.
    if (name) name->clearParameters();
    if (isQuest) {
        if (name) name->setTerm("QUESTINFOR" + std::to_string(quest->ID_Langeage));
        const bool claimed = Utils::isHashkeyData(kind, RootManager::kClaimedChild);
        setProgress(claimed ? m : p, p, m);
        setupCoinGem(*quest);
        if (plat::ui::Button* b = btn_claim.get()) b->setInteractable(true);
        if (plat::GameObject* marker = iconQuest.get()) marker->setActive(false);
        // Progress is tested before the claimed flag: 2 of 3 gives GoTo, 3 of 3 gives Claim, and
        // Done once claimed.
        setLook(p < m ? Look::GoTo : claimed ? Look::Done : Look::Claim, false);
        return;
    }
    // With nothing stored the tier is 1, the same default QuestManager uses when it raises the
    // tier.
    const int tier = Utils::GetDataInt(RootManager::kQuestTierKey, 1, kind);
    int target = 0;
    Look look = Look::NotYet;
    if (quest->idQuest == QuestEmpty::TYPE_QUEST::ACHI_LOGIN_7DAYS && tier >= 3) {
        // The login achievement ends at its second tier and shows its final target.
        if (quest->currentQuest > 14) quest->currentQuest = 14;
        target = 2 * m;
    } else {
        // Targets grow in equal steps: with m = 10, tier 3 needs 30. The counter is compared as a
        // running total and does not restart at each tier.
        target = tier * m;
        look = quest->currentQuest >= target ? Look::Claim : Look::NotYet;
    }
    const std::string id = std::to_string(quest->ID_Langeage);
    if (name) {
        name->setParameter("TARGETACHIEVE" + id, std::to_string(target));
        name->setTerm("ACHIEVEMENTINFOR" + id);
    }
    setProgress(quest->currentQuest, quest->currentQuest, target);
    setupCoinGem(*quest);
    setLook(look, false);
}

void QuestCell::Build(plat::GameObject& root) {
    buildParts(root, kRowWidth);
    root.addComponent<QuestCell>();
}
