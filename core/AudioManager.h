#pragma once
// Music on one looping source, short effects on a fixed set of sources (a sound is dropped
// when all are busy), the pick screens' hero voices on a source of their own, and the voice
// table per combatant.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/SoundDatabase.h"
#include "core/SoundType.h"
#include "platform/assets/AssetRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr int kEffectSources = 8;
    static constexpr const char* kAudioFile = "audio.json";

    SoundDatabase soundDatabase;
    plat::Ref<plat::AudioSource> musicSources;
    std::vector<plat::Ref<plat::AudioSource>> listFxSound;
    plat::Ref<plat::AudioSource> audioSelectCharacter;
    std::map<CharacterState, SoundDictionaries> soundDictionaries;

    ClipPtr spin, mMF, clickButtonPopup, turnOffPopup, round1Fight, round2Fight, finalRoundFight, punch, blocking,
        chargeMana, tranform, teleport, stars, kiblast, skillPowerUp, shot, skillHit, taruno3rd, hardPunch, adr16_3rd,
        adr17_2nd, adr17_3rd, energyField, adr18_3rd, adr21_laser, adr21_beam, dics, pisolo2nd, energyWave,
        electricWave, bombThrow, spiritBomb, slash, trank_3rd, pU, itemRewardSpin, coinFly, gemFly,
        sound_unlock_character, text, koSound, hitSkillKame, hitSkillKamePush, FightStorySound, lightEffect, boo2nd,
        Mazu_lightning, Vegi_sweep, dashSound, kameSound, playerDead, npcDead, femaleDead, youWin, youLose, hitMan,
        hitFemale, notEnoughMana;
    std::vector<ClipPtr> audioCombo;
    std::vector<ClipPtr> audioMissCombo;
    plat::AssetRef<plat::AudioClip> mainMenuBGM;
    plat::AssetRef<plat::AudioClip> worldMap;
    std::vector<plat::AssetRef<plat::AudioClip>> audioBgGame;

    void Init() override;
    void PlaySoundFX(const ClipPtr& audio, bool isLoop = false);
    void Clicked();
    void PlaySoundFXSelectedCharacter(const ClipPtr& audio);
    void PlaySoundBG(plat::AssetRef<plat::AudioClip> audioClip, bool isloop);
    void MusicMenu();
    void MusicOnOff();
    const SoundDictionaries* GetSoundDictionaries(CharacterState state) const;
    ClipPtr GetShowSkillNew(CharacterState state) const;

    // The named clip an effect object's sound plays.
    const ClipPtr& clipOf(Base::SoundType type) const;
    // A named clip field by its name ("koSound"); null for an unknown name.
    ClipPtr* clipField(std::string_view name);

    // The sources as children of root, and the clips, voices and music addresses from
    // data/audio.json (registered with the asset catalogue). Throws DataError on a broken file.
    static void Build(plat::GameObject& root);
    // Every typed read Build makes of data/audio.json, keeping nothing: throws the DataError
    // Build would throw.
    static void CheckTable();

private:
    // Reads data/audio.json into audio (its clips, voices and music); null only checks it.
    static void ReadTable(AudioManager* audio);

    uint64_t musicRequest_ = 0;
};
