#pragma once
// The story dialogue overlay of a story fight: two speaker figures with a pointer arrow each
// and a text box the lines are typed into, with a typing sound. The hub copies it from its
// template, gives it a level's intro or outro lines and the level's storyteller figure, and
// asks for the first line; each tap after a line is typed shows the next. After the last line
// (or a skip) it hides itself and hands back to the hub: the fight starts when the intro ends
// (the phase is still Before), the end of the fight goes on when the outro ends.
#include <memory>
#include <vector>

#include "core/StoryTelling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace plat {
class AudioSource;
class GameObject;
class SkeletonData;
class SkeletonGraphic;
namespace ui {
class Text;
}
}  // namespace plat

namespace Base {

class StoryIntroController : public plat::Behaviour {
public:
    static constexpr float kTypeSeconds = 0.5f;

    plat::Ref<plat::SkeletonGraphic> npc;    // speaker of Npc lines
    plat::Ref<plat::SkeletonGraphic> enemy;  // speaker of Enemy lines: the level's storyteller
    std::vector<std::shared_ptr<const plat::SkeletonData>> skeletonDataAssets;  // by storyteller index
    plat::Ref<plat::ui::Text> content;
    plat::Ref<plat::GameObject> arrowCharacter;  // shown with npc
    plat::Ref<plat::GameObject> arrowNpc;        // shown with enemy
    plat::Ref<plat::AudioSource> audioSource;    // the typing sound, playing while a line types

    // The lines and the storyteller figure; restarts at line 0. A storyteller the overlay has
    // no figure for keeps the figure it has (with an error in the log).
    void SetData(const std::vector<StoryTelling>& set, int stt);
    // Shows the next line, typed in the current language (nothing while a line is still
    // being typed); after the last line, or with no lines at all, ends the overlay.
    void NextContentString();
    // Hides the overlay and hands back to the hub (the skip button does this too).
    void Skip();
    // The npc figure speaks (SetOnCharacter) or the enemy figure does (SetOnNpc).
    void SetOnCharacter();
    void SetOnNpc();

    int storyTeller() const { return _stt; }
    size_t lineIndex() const { return _current; }
    bool isTyping() const { return _isTweening; }

protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;

private:
    void speaker(StoryTelling::Teller teller);

    std::vector<StoryTelling> _storyTellings;
    int _stt = 0;
    size_t _current = 0;
    bool _isTweening = false;
    plat::Tween _typing;
};

}  // namespace Base
