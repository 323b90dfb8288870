#pragma once
// The story dialogue overlay of a story fight, as the fight uses it: the hub copies it from
// its template, gives it a level's intro or outro lines, and shows them one by one. After the
// last line (or a skip) it hides itself and hands back to the hub: the fight starts when the
// intro ends (the phase is still Before), the end of the fight goes on when the outro ends.
// The overlay's speaker figures and arrow belong to the menus' story work.
#include <vector>

#include "core/StoryTelling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace plat::ui {
class Text;
}

namespace Base {

class StoryIntroController : public plat::Behaviour {
public:
    static constexpr float kTypeSeconds = 0.5f;

    plat::Ref<plat::ui::Text> content;

    // The lines and the storyteller figure; restarts at line 0.
    void SetData(const std::vector<StoryTelling>& lines, int stt);
    // Shows the next line, typed in the current language (nothing while a line is still
    // being typed); after the last line, ends the overlay.
    void NextContentString();
    // Hides the overlay and hands back to the hub (the skip button does this too).
    void End();

    int storyTeller() const { return _stt; }
    size_t lineIndex() const { return _index; }

private:
    std::vector<StoryTelling> _lines;
    int _stt = 0;
    size_t _index = 0;
    plat::Tween _typing;
};

}  // namespace Base
