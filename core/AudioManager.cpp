/*
 * Loads the game's sounds from one table and plays them through sources made as children of the
 * manager's object. Build makes the sources, then has ReadTable fill the clips, music addresses
 * and voice rows; CheckTable runs the same read with a null manager. Init then indexes the voice
 * rows by combatant, and voice lookups find nothing until it has run. Effects, pick-screen voices
 * and music use separate sources, so none of them takes a source from another.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Utils.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataError.h"
#include "platform/data/TableFile.h"

namespace {
using Field = ClipPtr AudioManager::*;
// Pairs a table key with a pointer to member, so one constant list serves the manager without
// holding any clip itself.
struct NamedClip {
    std::string_view name;
    Field field;
};
// Text and member pointer come from the same token, so a key cannot drift from its field:
// HF_CLIP(punch) gives "punch" and &AudioManager::punch.
#define HF_CLIP(n) \
    NamedClip { #n, &AudioManager::n }
// This list decides what the "clips" section must hold: ReadTable refuses a key that is not here,
// and also a name here that has no entry. A new named clip needs a line here and an entry in the
// table together.
const std::array kClips = {
    HF_CLIP(spin),
    HF_CLIP(mMF),
    HF_CLIP(clickButtonPopup),
    HF_CLIP(turnOffPopup),
    HF_CLIP(round1Fight),
    HF_CLIP(round2Fight),
    HF_CLIP(finalRoundFight),
    HF_CLIP(punch),
    HF_CLIP(blocking),
    HF_CLIP(chargeMana),
    HF_CLIP(tranform),
    HF_CLIP(teleport),
    HF_CLIP(stars),
    HF_CLIP(kiblast),
    HF_CLIP(skillPowerUp),
    HF_CLIP(shot),
    HF_CLIP(skillHit),
    HF_CLIP(taruno3rd),
    HF_CLIP(hardPunch),
    HF_CLIP(adr16_3rd),
    HF_CLIP(adr17_2nd),
    HF_CLIP(adr17_3rd),
    HF_CLIP(energyField),
    HF_CLIP(adr18_3rd),
    HF_CLIP(adr21_laser),
    HF_CLIP(adr21_beam),
    HF_CLIP(dics),
    HF_CLIP(pisolo2nd),
    HF_CLIP(energyWave),
    HF_CLIP(electricWave),
    HF_CLIP(bombThrow),
    HF_CLIP(spiritBomb),
    HF_CLIP(slash),
    HF_CLIP(trank_3rd),
    HF_CLIP(pU),
    HF_CLIP(itemRewardSpin),
    HF_CLIP(coinFly),
    HF_CLIP(gemFly),
    HF_CLIP(sound_unlock_character),
    HF_CLIP(text),
    HF_CLIP(koSound),
    HF_CLIP(hitSkillKame),
    HF_CLIP(hitSkillKamePush),
    HF_CLIP(FightStorySound),
    HF_CLIP(lightEffect),
    HF_CLIP(boo2nd),
    HF_CLIP(Mazu_lightning),
    HF_CLIP(Vegi_sweep),
    HF_CLIP(dashSound),
    HF_CLIP(kameSound),
    HF_CLIP(playerDead),
    HF_CLIP(npcDead),
    HF_CLIP(femaleDead),
    HF_CLIP(youWin),
    HF_CLIP(youLose),
    HF_CLIP(hitMan),
    HF_CLIP(hitFemale),
    HF_CLIP(notEnoughMana),
};
#undef HF_CLIP

// The clip field of each sound type, in type order.
const std::array<Field, 26> kSoundTypeClips = {
    &AudioManager::kiblast,      &AudioManager::chargeMana,       &AudioManager::teleport,
    &AudioManager::skillHit,     &AudioManager::taruno3rd,        &AudioManager::adr16_3rd,
    &AudioManager::adr17_2nd,    &AudioManager::adr17_3rd,        &AudioManager::energyField,
    &AudioManager::adr18_3rd,    &AudioManager::adr21_laser,      &AudioManager::adr21_beam,
    &AudioManager::dics,         &AudioManager::pisolo2nd,        &AudioManager::energyWave,
    &AudioManager::electricWave, &AudioManager::spiritBomb,       &AudioManager::trank_3rd,
    &AudioManager::hitSkillKame, &AudioManager::hitSkillKamePush, &AudioManager::lightEffect,
    &AudioManager::boo2nd,       &AudioManager::Mazu_lightning,   &AudioManager::Vegi_sweep,
    &AudioManager::pU,           &AudioManager::hardPunch,
};

// Reads a nested object with its own "name" and "length", unlike the entries of "clips", where the
// key is the name.
ClipPtr clipFrom(const plat::TableEntry& e, const std::string& member) {
    auto c = e.child(member);
    return plat::AudioClip::create(c.get<std::string>("name"), c.get<float>("length"));
}

// clipOf returns a reference, so its out-of-range answer must be an object that outlives the call.
const ClipPtr kNoClip;
}  // namespace

// The pointer leads into this manager, so assigning through it replaces the clip. The name must
// match exactly, case included.
ClipPtr* AudioManager::clipField(std::string_view name) {
    for (const auto& c : kClips)
        if (c.name == name) return &(this->*c.field);
    return nullptr;
}

const ClipPtr& AudioManager::clipOf(Base::SoundType type) const {
    // A negative type becomes a huge size_t, so one upper bound rejects both ends: 0 to 25 pick a
    // clip, while 26 and -1 give the empty one.
    auto i = static_cast<size_t>(type);
    return i < kSoundTypeClips.size() ? this->*kSoundTypeClips[i] : kNoClip;
}

void AudioManager::Build(plat::GameObject& root) {
    auto& audio = root.addComponent<AudioManager>();
    audio.musicSources = &plat::GameObject::create("Music", &root)->addComponent<plat::AudioSource>();
    // An effect occupies a whole source while it plays, so the children Fx0 to Fx7 allow eight
    // effects at once.
    for (int i = 0; i < kEffectSources; ++i)
        audio.listFxSound.emplace_back(
            &plat::GameObject::create("Fx" + std::to_string(i), &root)->addComponent<plat::AudioSource>());
    audio.audioSelectCharacter = &plat::GameObject::create("SelectCharacter", &root)->addComponent<plat::AudioSource>();

    ReadTable(&audio);
}

void AudioManager::CheckTable() { ReadTable(nullptr); }

// Values are read and checked before audio is tested, so a null audio still meets the same broken
// entry.
void AudioManager::ReadTable(AudioManager* audio) {
    auto table = plat::TableFile::load(plat::Application::contentPath() + "/" + kAudioFile);
    std::vector<std::string_view> named;
    for (const auto& e : table.entries("clips")) {
        const NamedClip* clip = nullptr;
        for (const auto& c : kClips)
            if (c.name == e.key()) clip = &c;
        // clip is dereferenced below, so an unknown key has to end the read here.
        if (!clip) e.fail("", "no effect clip is named \"" + e.key() + "\"");
        const float length = e.get<float>("length");
        // The stored views point at the literals in kClips, not at the entry's key, so they
        // outlast the loop.
        named.push_back(clip->name);
        if (audio) audio->*clip->field = plat::AudioClip::create(e.key(), length);
    }
    // Entries may come in any order, so a missing clip can be told only after the whole section is
    // read.
    for (const auto& c : kClips)
        if (std::find(named.begin(), named.end(), c.name) == named.end())
            throw plat::DataError(table.file(), "clips", std::string(c.name), "the effect clip is missing");
    for (const auto& e : table.entries("combo")) {
        ClipPtr clip = clipFrom(e, "clip");
        if (audio) audio->audioCombo.push_back(std::move(clip));
    }
    for (const auto& e : table.entries("missCombo")) {
        ClipPtr clip = clipFrom(e, "clip");
        if (audio) audio->audioMissCombo.push_back(std::move(clip));
    }

    // Music is registered with the asset catalogue only when the manager is built.
    auto music = [&](const plat::TableEntry& e) {
        auto address = e.get<std::string>("address");
        const float length = e.get<float>("length");
        // The address is both catalogue key and clip name, so the AssetRef returned below refers
        // to the clip registered here.
        if (audio) plat::AssetCatalog::add<plat::AudioClip>(address, plat::AudioClip::create(address, length));
        return plat::AssetRef<plat::AudioClip>(address);
    };
    auto root_ = table.rootEntry();
    auto mainMenu = music(root_.child("mainMenuBGM"));
    auto worldMap = music(root_.child("worldMap"));
    std::vector<plat::AssetRef<plat::AudioClip>> inGame;
    for (const auto& e : table.entries("audioBgGame")) inGame.push_back(music(e));

    // Voice rows gather here and reach the manager only after the last one has passed, so a bad
    // row leaves soundDatabase as it was.
    SoundDatabase voices;
    for (const auto& e : table.entries("voices")) {
        SoundEmpty row;
        for (const auto& name : e.get<std::vector<std::string>>("characterState")) {
            auto state = parseCharacterState(name);
            if (!state) e.fail("characterState", "unknown combatant \"" + name + "\"");
            row.characterState.push_back(*state);
        }
        // Voices are listed by name alone, so their lengths are fixed here: 1.5 for the show-up
        // and new-skill voices, 1 for the base skill.
        for (const auto& n : e.get<std::vector<std::string>>("showUp"))
            row._lstShowUp.push_back(plat::AudioClip::create(n, 1.5f));
        for (const auto& n : e.get<std::vector<std::string>>("skillNew"))
            row._SkillNew.push_back(plat::AudioClip::create(n, 1.5f));
        row._soundSkillBase = plat::AudioClip::create(e.get<std::string>("skillBase"), 1.f);
        // Init indexes both voice lists by position in characterState, so a shorter list would be
        // read past its end. Three combatants need at least three names in each; Init passes over
        // extra ones.
        if (row._lstShowUp.size() < row.characterState.size() || row._SkillNew.size() < row.characterState.size())
            e.fail("showUp", "needs one voice per entry of characterState");
        voices.soundEmpties.push_back(std::move(row));
    }
    if (!audio) return;
    audio->mainMenuBGM = mainMenu;
    audio->worldMap = worldMap;
    audio->audioBgGame = std::move(inGame);
    for (auto& row : voices.soundEmpties) audio->soundDatabase.soundEmpties.push_back(std::move(row));
}

// Rebuilds the map from soundDatabase. The combatants of a row share its base skill voice, and one
// listed twice keeps the voices of its later entry.
void AudioManager::Init() {
    soundDictionaries.clear();
    for (const auto& row : soundDatabase.soundEmpties)
        for (size_t j = 0; j < row.characterState.size(); ++j) {
            SoundDictionaries entry{row.characterState[j], row._lstShowUp[j], row._soundSkillBase, row._SkillNew[j]};
            soundDictionaries[row.characterState[j]] = std::move(entry);
        }
}

void AudioManager::PlaySoundFX(const ClipPtr& audio, bool /*isLoop*/) {
    if (!audio) return;
    for (auto& ref : listFxSound) {
        plat::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        // The setting is read anew for each effect, so a change is heard from the next one on. At
        // 0 the clip still plays, silently, and still occupies its source.
        source->setVolume(static_cast<float>(Utils::GetInt("enable_audio", 1)));
        source->playOneShot(audio);
        return;
    }
    // Every effect source is busy: the sound is dropped.
}

void AudioManager::Clicked() { PlaySoundFX(clickButtonPopup); }

void AudioManager::PlaySoundFXSelectedCharacter(const ClipPtr& audio) {
    plat::AudioSource* source = audioSelectCharacter.get();
    // A null clip returns before the stop below, so the voice already playing goes on; a real clip
    // cuts it off.
    if (!source || !audio) return;
    if (source->isPlaying()) {
        source->pause();
        source->stop();
    }
    source->setVolume(static_cast<float>(Utils::GetInt("enable_audio", 1)));
    source->playOneShot(audio);
}

void AudioManager::PlaySoundBG(plat::AssetRef<plat::AudioClip> audioClip, bool isloop) {
    // Only the latest request plays, however the loads overlap.
    const uint64_t request = ++musicRequest_;
    plat::Ref<AudioManager> self(this);
    // The number captured here is compared with the newest when the clip arrives. If request 1 is
    // still loading when request 2 is made, musicRequest_ is 2, and request 1 is dropped on
    // completion even if it ends last.
    auto start = [self, request, isloop](const ClipPtr& clip) {
        AudioManager* m = self.get();
        // Tested before the source is stopped, so a load that yields no clip leaves the present
        // music playing.
        if (!m || request != m->musicRequest_ || !clip) return;
        plat::AudioSource* music = m->musicSources.get();
        if (!music) return;
        music->stop();
        music->setClip(clip);
        music->setLoop(isloop);
        music->setVolume(Utils::GetFloat("enable_music", 0.6f));
        music->play();
    };
    // A clip that is already loaded starts within this call; otherwise the music changes only when
    // the load completes.
    if (audioClip.isDone()) {
        start(audioClip.asset());
        return;
    }
    auto load = audioClip.loadAsync();
    std::weak_ptr<plat::AsyncLoad<plat::AudioClip>> weak = load;  // the load must not own itself
    load->onCompleted([start, weak]() {
        if (auto l = weak.lock()) start(l->result());
    });
}

void AudioManager::MusicMenu() { PlaySoundBG(mainMenuBGM, true); }

// Applies the current setting to the source without restarting the track; the music is neither
// stopped nor started here.
void AudioManager::MusicOnOff() {
    if (auto* music = musicSources.get()) music->setVolume(Utils::GetFloat("enable_music", 0.6f));
}

// The result points into soundDictionaries, which Init clears, so it must not be kept across
// another Init. It is null for a combatant without a voice row.
const SoundDictionaries* AudioManager::GetSoundDictionaries(CharacterState state) const {
    plat::Log::info("KEY: ", characterStateName(state));
    auto it = soundDictionaries.find(state);
    return it == soundDictionaries.end() ? nullptr : &it->second;
}

ClipPtr AudioManager::GetShowSkillNew(CharacterState state) const {
    const auto* d = GetSoundDictionaries(state);
    return d ? d->_soundSkillNew : nullptr;
}
