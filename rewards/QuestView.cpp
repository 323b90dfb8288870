/*
 * Draws the complete-all row and passes its clicks on. setData stores the record and the listener
 * and redraws the shared parts; the click handler, connected once in onCreate, reads those two
 * fields when the tap comes. Both are plain pointers, so they must outlive the row or be replaced
 * by another setData.
 */
#include "rewards/QuestView.h"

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

void QuestView::onCreate() {
    findParts(gameObject());
    // Bound once: drawing the row again changes what it hands over, never how often.
    if (plat::ui::Button* b = btn_claim.get()) {
        plat::Ref<QuestView> self(this);
        b->onClick.connect([self] {
            QuestView* v = self.get();
            if (v && v->shown_ && v->listener_) v->listener_->OnClickedItem(v->shown_);
        });
    }
}

void QuestView::setData(const std::vector<std::string>&, QuestEmpty* quest, bool, IClickedButtonListerner* listener) {
    shown_ = quest;
    listener_ = listener;
    if (!quest) {
        gameObject().setActive(false);
        return;
    }
    const int p = quest->currentQuest;
    const int m = quest->maxQuest;
    if (plat::LocalizedLabel* name = txt_name.get()) {
        name->clearParameters();
        name->setTerm("QUESTINFOR" + std::to_string(quest->ID_Langeage));
    }
    // The claimed mark comes from storage under the quest type's name, not from the counter.
    const bool claimed = Utils::isHashkeyData(questTypeName(quest->idQuest), RootManager::kClaimedChild);
    setProgress(claimed ? m : p, p, m);
    setupCoinGem(*quest);
    if (plat::GameObject* marker = iconQuest.get()) marker->setActive(false);
    // Progress is tested first: 5 of 8 is NotYet, 8 of 8 is Claim until the claimed mark is
    // stored, then Done. setLook also turns the marker back on for Claim.
    setLook(p < m ? Look::NotYet : claimed ? Look::Done : Look::Claim, true);
}

// The parts are made before the component is added, so they exist when onCreate looks them up.
void QuestView::Build(plat::GameObject& root) {
    buildParts(root, kRowWidth);
    root.addComponent<QuestView>();
}
