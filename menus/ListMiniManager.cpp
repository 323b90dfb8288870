/*
 * Fills the story map list and keeps its selection mark in step with the page shown. SetListName
 * ends in Clicked, so the first selection takes the same path as a tap, click sound included.
 */
#include "menus/ListMiniManager.h"

#include "core/AudioManager.h"
#include "core/DialogLayout.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/StoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

void show(const plat::Ref<plat::GameObject>& g, bool on) {
    if (plat::GameObject* o = g.get()) o->setActive(on);
}

}  // namespace

void ListMiniManager::SetListName(int indexDefualt, const std::vector<std::string>& ls) {
    int candidate = indexDefualt;
    for (size_t i = 0; i < selected.size() && i < ls.size(); ++i) {
        if (i < txt_Name.size() && txt_Name[i])
            DialogLayout::showTerm(*txt_Name[i], ls[i]);  // a chapter's name is its term
        show(selected[i], false);
        const bool open = Utils::GetDataBool(RootManager::kChapterOpenKey, false, ls[i]);
        if (i < locked.size()) show(locked[i], !open);
        // Later open entries overwrite earlier ones: with entries 0, 1 and 3 open the result is 3.
        if (open) candidate = static_cast<int>(i);
    }
    Clicked(candidate);
}

void ListMiniManager::Clicked(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Clicked();
    // An index out of range leaves the marks and the page as they were.
    if (id < 0 || static_cast<size_t>(id) >= selected.size()) return;
    for (const auto& mark : selected) show(mark, false);
    show(selected[static_cast<size_t>(id)], true);
    if (StoryManager* story = storyManager.get()) story->showPager(id);
}
