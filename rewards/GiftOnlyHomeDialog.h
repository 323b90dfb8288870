#pragma once
// The home screen's gift: one hero, handed over for a single rewarded video, once. The dialog
// shows the hero's name, four stats and idle figure. Before any video is offered the gift is
// checked (its hero has a record, is not owned yet, and the gift was not taken); a gift that
// cannot be given says why and plays no video. After the video the hero is unlocked with the
// celebration, KEY_GRAVENDOR_GIFT_CHARACTER is stored with the unlock, and the home gift
// button stays off for good. A hero owned another way ends the offer the same way, without a
// video.
#include <string>

#include "core/CharacterState.h"
#include "core/Dialog.h"
#include "platform/core/Ref.h"

struct IndexInformation;

namespace plat {
class SkeletonGraphic;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace plat

class GiftOnlyHomeDialog : public Dialog<GiftOnlyHomeDialog> {
public:
    // Why a gift cannot be given; None: it can.
    enum class Refusal { None, Taken, NoRecord, Owned };

    CharacterState stateGift = CharacterState::None;
    plat::Ref<plat::ui::Text> txt_name, txt_HP, txt_ATK, txt_MP, txt_crit;
    plat::Ref<plat::SkeletonGraphic> skeletonGraphic;
    plat::Ref<plat::ui::Button> btn_close, btn_buy;
    // The roster record of stateGift, looked up each time the dialog opens.
    IndexInformation* information = nullptr;

    // The buy button: click sound, then, when the gift can be given and the ads service
    // exists, one rewarded video; otherwise the message box says why.
    void Gift();
    // The close button: closes the dialog through the stack and puts the top bar back home.
    void CloseRemoveads();
    // Whether the gift can be given now, and the localisation term that says why not.
    Refusal check() const;
    static const char* refusalTerm(Refusal why);

    void Open() override;

    // Ends the offer for good when its hero is owned already (bought in a pack, won, unlocked):
    // the gift is stored as taken, its red dot goes off and the home gift button with it.
    // True when it ended the offer now.
    static bool endIfOwned();

    // The gift hero of this game: the hero the hero table marks as a gift.
    static constexpr CharacterState kGiftHero = CharacterState::HawkEyeForm1;

    static void Build(plat::GameObject& root);

protected:
    void onCreate() override;

private:
    void showHero();
    void videoAnswered(bool ok);

    bool bound_ = false;
};
