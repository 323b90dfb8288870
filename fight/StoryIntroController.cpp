#include "fight/StoryIntroController.h"

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "fight/IngameCanvasController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Base {

void StoryIntroController::SetData(const std::vector<StoryTelling>& lines, int stt) {
    _lines = lines;
    _stt = stt;
    _index = 0;
}

void StoryIntroController::NextContentString() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    if (_typing.isActive()) return;
    if (_index >= _lines.size()) {
        End();
        return;
    }
    const StoryTelling& line = _lines[_index++];
    const std::string& text = DataUtils::typeLaguage == DataUtils::LAGUAGE::VI ? line.contentVietnamese : line.content;
    if (plat::ui::Text* label = content.get()) {
        label->setText("");
        _typing = plat::tween::text(*label, text, kTypeSeconds);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundFX(audio->text, false);
}

void StoryIntroController::End() {
    _typing.kill();
    gameObject().setActive(false);
    IngameCanvasController* hub = IngameCanvasController::Instance();
    if (!hub) return;
    if (hub->GameState() == GameState::Before)
        hub->AnimStartGame();
    else
        hub->ActiveEndGame();
}

}  // namespace Base
