#!/usr/bin/env python3
"""Writes data/audio.json: the effect clips with their lengths, the combo sounds, the music
addresses and the hero voice rows. Run from the repository root."""
import json

CLIPS = {
    "spin": 2.0, "mMF": 0.6, "clickButtonPopup": 0.15, "turnOffPopup": 0.2, "round1Fight": 1.4,
    "round2Fight": 1.4, "finalRoundFight": 1.6, "punch": 0.25, "blocking": 0.3, "chargeMana": 1.2,
    "tranform": 1.8, "teleport": 0.4, "stars": 0.8, "kiblast": 0.5, "skillPowerUp": 1.0, "shot": 0.3,
    "skillHit": 0.35, "taruno3rd": 1.2, "hardPunch": 0.4, "adr16_3rd": 1.3, "adr17_2nd": 1.0,
    "adr17_3rd": 1.4, "energyField": 1.1, "adr18_3rd": 1.2, "adr21_laser": 0.9, "adr21_beam": 1.3,
    "dics": 0.7, "pisolo2nd": 0.8, "energyWave": 1.2, "electricWave": 1.0, "bombThrow": 0.6,
    "spiritBomb": 1.6, "slash": 0.3, "trank_3rd": 1.2, "pU": 0.5, "itemRewardSpin": 0.9,
    "coinFly": 0.4, "gemFly": 0.4, "sound_unlock_character": 2.2, "text": 0.08, "koSound": 1.5,
    "hitSkillKame": 0.5, "hitSkillKamePush": 0.7, "FightStorySound": 1.2, "lightEffect": 0.6,
    "boo2nd": 0.9, "Mazu_lightning": 1.0, "Vegi_sweep": 0.8, "dashSound": 0.3, "kameSound": 1.4,
    "playerDead": 1.6, "npcDead": 1.4, "femaleDead": 1.5, "youWin": 2.5, "youLose": 2.5,
    "hitMan": 0.3, "hitFemale": 0.3, "notEnoughMana": 0.5,
}

HEROES = ["Deadpool", "Spiderman", "CapAmerica", "Thor", "IronMan", "Hulk", "Wolverine", "Loki",
          "Thanos", "Doctor", "BPanther", "HawkEye", "CaptainMarvel", "BlackWidow"]


def main():
    data = {
        "clips": {name: {"length": length} for name, length in CLIPS.items()},
        "combo": [{"clip": {"name": f"combo{i}", "length": 0.3}} for i in range(1, 6)],
        "missCombo": [{"clip": {"name": f"missCombo{i}", "length": 0.3}} for i in range(1, 3)],
        "mainMenuBGM": {"address": "Audio/MainMenuBGM", "length": 96.0},
        "worldMap": {"address": "Audio/WorldMap", "length": 80.0},
        "audioBgGame": [{"address": f"Audio/BgGame{i}", "length": 120.0} for i in range(1, 5)],
        "voices": [
            {
                "characterState": [f"{h}Form{f}" for f in (1, 2, 3)],
                "showUp": [f"voice_{h.lower()}_show{f}" for f in (1, 2, 3)],
                "skillBase": f"voice_{h.lower()}_skill",
                "skillNew": [f"voice_{h.lower()}_skill{f}" for f in (1, 2, 3)],
            }
            for h in HEROES
        ],
    }
    with open("data/audio.json", "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
