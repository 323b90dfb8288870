#!/usr/bin/env python3
"""Writes the game's big authored tables into data/: heroes, the story campaign, the mode
rewards, the chapter names, the creep avatars and the combatant template paths (the ratio and
AI records, data/ratios.json and data/ai.json, are tuned by hand with tools/measure_ai). Run it from anywhere after changing a number here; commit its output. The game never
runs it: it reads the JSON files."""

import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Hero words of the CharacterState names (value = 3 x index + form), with display names and
# first-form stats: hit points, mana, critical percent, attack.
HEROES = [
    ("Deadpool", "Daeful", 420, 420, 12, 60),
    ("Spiderman", "Spooder", 400, 440, 15, 58),
    ("CapAmerica", "Chieftain", 460, 400, 10, 56),
    ("Thor", "Thumder", 450, 450, 10, 64),
    ("IronMan", "Steelman", 430, 460, 10, 62),
    ("Hulk", "Gigas", 500, 380, 8, 68),
    ("Wolverine", "Warwolf", 440, 400, 18, 60),
    ("Loki", "Lori", 390, 480, 14, 58),
    ("Thanos", "Natos", 520, 460, 12, 72),
    ("Doctor", "Stran", 400, 500, 12, 62),
    ("BPanther", "Pardus", 430, 420, 16, 60),
    ("HawkEye", "Eagle", 380, 420, 20, 58),
    ("CaptainMarvel", "Karol", 450, 480, 12, 66),
    ("BlackWidow", "Natashie", 390, 420, 20, 56),
]
FORM_TITLES = {1: "", 2: " Ascended", 3: " Supreme"}
# Awakened forms grow: hit points, mana, attack factors and a critical bonus.
FORM_GROWTH = {1: (1.0, 1.0, 1.0, 0), 2: (1.12, 1.1, 1.15, 3), 3: (1.25, 1.2, 1.3, 6)}
STAT_CAP = 600  # the hero cards fill their bars at value / 600

# How each form is obtained: (unlock type, value, offered for an ad trial). Three first forms
# start owned; the login calendar grants SpidermanForm3 and HulkForm3; the Natos pack is the
# only way to Thanos; BlackWidow's awakened forms are still to come.
UNLOCKS = {
    "DeadpoolForm1": ("None", 0, False),
    "DeadpoolForm2": ("UnlockCoin", 6000, True),
    "DeadpoolForm3": ("UnlockGems", 150, False),
    "SpidermanForm1": ("None", 0, False),
    "SpidermanForm2": ("UnlockAds", 5, False),
    "SpidermanForm3": ("UnlockByDailyReward", 0, False),
    "CapAmericaForm1": ("UnlockCoin", 2000, True),
    "CapAmericaForm2": ("UnlockCoin", 8000, False),
    "CapAmericaForm3": ("UnlockGems", 200, False),
    "ThorForm1": ("UnlockCoin", 3000, True),
    "ThorForm2": ("UnlockGems", 120, False),
    "ThorForm3": ("UnlockBySpin", 60, False),
    "IronManForm1": ("None", 0, False),
    "IronManForm2": ("UnlockCoin", 7000, False),
    "IronManForm3": ("UnlockGems", 250, False),
    "HulkForm1": ("UnlockAds", 3, False),
    "HulkForm2": ("UnlockCoin", 9000, False),
    "HulkForm3": ("UnlockByDailyReward", 0, False),
    "WolverineForm1": ("UnlockCoin", 4000, True),
    "WolverineForm2": ("UnlockAds", 8, False),
    "WolverineForm3": ("UnlockGems", 300, False),
    "LokiForm1": ("UnlockGems", 80, True),
    "LokiForm2": ("UnlockCoin", 10000, False),
    "LokiForm3": ("UnlockGems", 350, False),
    "ThanosForm1": ("UnlockIap", 0, False),
    "ThanosForm2": ("UnlockIap", 0, False),
    "ThanosForm3": ("UnlockIap", 0, False),
    "DoctorForm1": ("UnlockCoin", 5000, False),
    "DoctorForm2": ("UnlockGems", 200, False),
    "DoctorForm3": ("UnlockIap", 0, False),
    "BPantherForm1": ("UnlockAds", 5, False),
    "BPantherForm2": ("UnlockCoin", 12000, False),
    "BPantherForm3": ("UnlockIap", 0, False),
    "HawkEyeForm1": ("Gift", 0, False),
    "HawkEyeForm2": ("UnlockCoin", 8000, False),
    "HawkEyeForm3": ("UnlockGems", 250, False),
    "CaptainMarvelForm1": ("UnlockGems", 100, False),
    "CaptainMarvelForm2": ("UnlockIap", 0, False),
    "CaptainMarvelForm3": ("UnlockIap", 0, False),
    "BlackWidowForm1": ("UnlockCoin", 3500, False),
    "BlackWidowForm2": ("CommingSoon", 0, False),
    "BlackWidowForm3": ("CommingSoon", 0, False),
}

# The story opponents, 200 to 433: 13 blocks of 18 (creeps, elites at offsets 2, 5, 11, 14,
# the stronger opponents at 8 and 17).
OPPONENT_BLOCKS = [
    ("Deadpool", "Deadpool", "DeadpoolStoryForm"),
    ("Spiderman", "Spiderman", "SpidermanStoryForm"),
    ("Loki", "Loki", "LokiStoryForm"),
    ("Captain", "Captain", "CapAmericaStoryForm"),
    ("IronMan", "Ironman", "IronManStoryForm"),
    ("Hulk", "Hulk", "HulkStoryForm"),
    ("Jotun", "Jotun", "ThorStoryForm"),
    ("Wolverine", "Wolverine", "WolverineStoryForm"),
    ("Doctor", "Doctor", "DoctorStoryForm"),
    ("BPanther", "BPanther", "BPantherBoss"),
    ("Hawkeye", "Hawkeye", "HawkeyeBoss"),
    ("CamBoss12", "CamBoss12", "CamBoss12_Boss"),
    ("CamBoss13", "Thanos", "CamBoss13_Boss"),
]
ELITE_OFFSETS = (2, 5, 11, 14)
STRONG_OFFSETS = (8, 17)

# Chapter names: storage-key children of the chapter-open flags. Never rename one.
CHAPTERS = ["Harbor", "Rooftops", "Mirage", "Bastion", "Foundry", "Badlands", "Frostreach",
            "Wildwood", "Sanctum", "Jungle", "Canyon", "Citadel", "Voidgate"]

# Display names of each chapter's two stronger opponents.
STRONG_NAMES = [
    ("Shadow Daeful", "Daeful Unbound"),
    ("Shadow Spooder", "Spooder Unbound"),
    ("Shadow Lori", "Lori Unbound"),
    ("Shadow Chieftain", "Chieftain Unbound"),
    ("Shadow Steelman", "Steelman Unbound"),
    ("Shadow Gigas", "Gigas Unbound"),
    ("Shadow Thumder", "Thumder Unbound"),
    ("Shadow Warwolf", "Warwolf Unbound"),
    ("Shadow Stran", "Stran Unbound"),
    ("Claw of the Jungle", "Pardus the Untamed"),
    ("Canyon Sharpshooter", "Eagle the Unerring"),
    ("Citadel Colossus", "Citadel Overseer"),
    ("Herald of the Void", "Natos the Conqueror"),
]
CREEP_KINDS = ["Scout", "Grunt", "Raider"]


def npc(en, vi):
    return {"teller": "Npc", "content": en, "contentVietnamese": vi}


def enemy(en, vi):
    return {"teller": "Enemy", "content": en, "contentVietnamese": vi}


# Dialogue: each chapter's first level opens with two lines; its last level has a challenge
# before the fight and two lines after the win.
OPENERS = [
    (npc("The docks are crawling with hired blades. Clear them out.",
         "Bến cảng đầy lính đánh thuê. Dọn sạch chúng đi."),
     enemy("Nobody paid you to be here, hero. Turn back.",
           "Chẳng ai thuê ngươi đến đây cả, anh hùng. Quay về đi.")),
    (npc("The trail leads up to the rooftops. Watch your footing.",
         "Dấu vết dẫn lên các mái nhà. Cẩn thận bước chân."),
     enemy("Up here, one wrong step is the last one.",
           "Trên này, một bước sai là bước cuối cùng.")),
    (npc("Nothing here is what it seems. Trust your fists, not your eyes.",
         "Ở đây chẳng có gì như vẻ ngoài. Hãy tin nắm đấm, đừng tin mắt mình."),
     enemy("Which of us is real? Strike and find out.",
           "Ai trong chúng ta là thật? Ra đòn đi rồi biết.")),
    (npc("The Bastion has fallen to rogue soldiers. Take it back.",
         "Pháo đài đã rơi vào tay lính phản loạn. Hãy giành lại nó."),
     enemy("These walls have never fallen. You will not be the first.",
           "Những bức tường này chưa từng thất thủ. Ngươi sẽ không là người đầu tiên.")),
    (npc("Machines are building more machines in there. Break the line.",
         "Máy móc đang chế tạo thêm máy móc trong đó. Phá vỡ dây chuyền đi."),
     enemy("Intruder detected. Armor at full power.",
           "Phát hiện kẻ xâm nhập. Giáp đã đạt công suất tối đa.")),
    (npc("Out here, the strongest rule. Show them who is stronger.",
         "Ở đây, kẻ mạnh nhất làm chủ. Cho chúng thấy ai mạnh hơn."),
     enemy("Small one. You will break.",
           "Đồ nhỏ bé. Ngươi sẽ gãy vụn.")),
    (npc("Frost giants have marched out of the ice. Keep moving or freeze.",
         "Người khổng lồ băng giá đã rời khỏi lớp băng. Cứ di chuyển, nếu không sẽ đông cứng."),
     enemy("Your warm blood will not last long here.",
           "Dòng máu ấm của ngươi sẽ không trụ được lâu ở đây.")),
    (npc("Claw marks on every tree. Whatever lives here heals fast.",
         "Vết vuốt trên mọi thân cây. Kẻ sống ở đây lành vết thương rất nhanh."),
     enemy("Fresh scent. This forest bites back.",
           "Mùi lạ. Khu rừng này biết cắn trả.")),
    (npc("The Sanctum bends space itself. Doors lead to other doors.",
         "Thánh điện bẻ cong cả không gian. Cửa này dẫn đến cửa khác."),
     enemy("You have entered a place that was never meant for you.",
           "Ngươi đã bước vào nơi không dành cho ngươi.")),
    (npc("The jungle hunters move without a sound. Stay alert.",
         "Thợ săn rừng rậm di chuyển không một tiếng động. Hãy cảnh giác."),
     enemy("You are on sacred ground, outsider.",
           "Ngươi đang đứng trên đất thiêng, kẻ lạ mặt.")),
    (npc("Snipers line the canyon. Close the distance fast.",
         "Xạ thủ phục kích dọc hẻm núi. Áp sát thật nhanh."),
     enemy("I never miss. Not twice, anyway.",
           "Ta không bao giờ bắn trượt. Ít nhất là không trượt hai lần.")),
    (npc("This is the enemy's stronghold. Every guard here is elite.",
         "Đây là sào huyệt của kẻ thù. Mọi lính gác ở đây đều tinh nhuệ."),
     enemy("You climbed this far only to fall at the gate.",
           "Ngươi leo đến tận đây chỉ để gục ngã trước cổng.")),
    (npc("Beyond this gate is the one who started it all.",
         "Sau cánh cổng này là kẻ đã gây ra tất cả."),
     enemy("You crossed worlds to reach me. Admirable. Useless.",
           "Ngươi vượt qua bao thế giới để đến đây. Đáng khen. Nhưng vô ích.")),
]
CHALLENGES = [
    enemy("So you are the one wrecking my business. Let's settle this.",
          "Vậy ra ngươi là kẻ phá hỏng việc làm ăn của ta. Giải quyết cho xong nào."),
    enemy("My city, my rooftops. Let's see you keep up.",
          "Thành phố của ta, mái nhà của ta. Xem ngươi theo kịp không."),
    enemy("Every one of me wants a turn with you.",
          "Mọi phân thân của ta đều muốn đấu với ngươi."),
    enemy("Stand and fight. Soldiers do not run.",
          "Đứng lại mà chiến đấu. Người lính không bỏ chạy."),
    enemy("Full armor, full power. No more tests.",
          "Giáp đầy đủ, sức mạnh tối đa. Không còn thử nghiệm nữa."),
    enemy("Now... real anger.",
          "Giờ thì... cơn giận thật sự."),
    enemy("The storm itself fights beside me.",
          "Chính cơn bão chiến đấu bên cạnh ta."),
    enemy("You hunted the pack. Now the leader hunts you.",
          "Ngươi đã săn cả bầy. Giờ thủ lĩnh sẽ săn ngươi."),
    enemy("Every spell I know, just for you.",
          "Mọi phép thuật ta biết, dành riêng cho ngươi."),
    enemy("The king of the jungle does not yield.",
          "Vua của rừng xanh không bao giờ khuất phục."),
    enemy("One arrow. That is all I need.",
          "Một mũi tên. Ta chỉ cần có vậy."),
    enemy("No one passes the last gate.",
          "Không ai vượt qua được cánh cổng cuối cùng."),
    enemy("Come, then. Let the universe watch you fall.",
          "Đến đây. Để cả vũ trụ chứng kiến ngươi gục ngã."),
]
FINALES = [
    (enemy("Fine, fine. The harbor is yours... for now.",
           "Được rồi. Bến cảng là của ngươi... tạm thời thôi."),
     npc("Someone is paying these mercenaries. We follow the money.",
         "Có kẻ đang trả tiền cho đám lính đánh thuê này. Ta lần theo dấu tiền.")),
    (enemy("You swing hard for someone so new to the heights.",
           "Ngươi ra đòn mạnh thật, dù mới lên cao lần đầu."),
     npc("They spoke of a trickster in the desert. That is our next stop.",
         "Chúng nhắc đến một kẻ lừa lọc ở sa mạc. Đó là điểm đến tiếp theo.")),
    (enemy("Clever. You saw through every mask.",
           "Khá lắm. Ngươi nhìn thấu mọi chiếc mặt nạ."),
     npc("The illusions are gone, but the fortress ahead is solid stone.",
         "Ảo ảnh đã tan, nhưng pháo đài phía trước là đá thật.")),
    (enemy("You fight like a whole army.",
           "Ngươi chiến đấu như cả một đội quân."),
     npc("Their weapons came from the old foundry. Let's shut it down.",
         "Vũ khí của chúng đến từ xưởng đúc cũ. Hãy đóng cửa nó.")),
    (enemy("System failure... the furnaces are cooling.",
           "Hệ thống hỏng... lò nung đang nguội dần."),
     npc("Something huge is stirring in the badlands. I can feel the ground shake.",
         "Có thứ gì khổng lồ đang trỗi dậy ở vùng đất hoang. Ta cảm thấy mặt đất rung chuyển.")),
    (enemy("Rest now... too tired... to smash.",
           "Nghỉ thôi... mệt quá... không đập nổi nữa."),
     npc("The north froze over in a single night. That is no natural winter.",
         "Phương bắc đóng băng chỉ sau một đêm. Đó không phải mùa đông tự nhiên.")),
    (enemy("The storm answers you now, not us.",
           "Giờ cơn bão nghe lời ngươi, không còn nghe chúng ta."),
     npc("The ice is melting. Tracks lead into the wild forest.",
         "Băng đang tan. Dấu chân dẫn vào khu rừng hoang.")),
    (enemy("You have teeth too. I respect that.",
           "Ngươi cũng có nanh vuốt. Ta nể điều đó."),
     npc("A strange light glows from the old temple. Magic is at work.",
         "Có ánh sáng lạ từ ngôi đền cổ. Phép thuật đang hoạt động.")),
    (enemy("The seals are broken. What comes next is beyond even me.",
           "Phong ấn đã vỡ. Thứ sắp đến vượt ngoài cả sức ta."),
     npc("A portal opened to the southern jungle. We go through.",
         "Một cánh cổng đã mở ra khu rừng nhiệt đới phía nam. Ta sẽ đi qua.")),
    (enemy("The jungle accepts you. Go, and fight well.",
           "Rừng xanh đã chấp nhận ngươi. Đi đi, và chiến đấu thật tốt."),
     npc("Arrows from the canyon walls. Someone is watching our every step.",
         "Mũi tên từ vách hẻm núi. Có kẻ đang theo dõi từng bước của chúng ta.")),
    (enemy("Out of arrows... and out of excuses.",
           "Hết tên rồi... và cũng hết lý do."),
     npc("The citadel ahead holds the one who hired them all.",
         "Tòa thành phía trước là nơi ở của kẻ đã thuê tất cả bọn chúng.")),
    (enemy("The master waits beyond the void gate. You will not return.",
           "Chủ nhân đang chờ sau cánh cổng hư không. Ngươi sẽ không trở về."),
     npc("One gate left. Whatever is behind it ends here.",
         "Chỉ còn một cánh cổng. Dù thứ gì ở sau đó, mọi chuyện kết thúc tại đây.")),
    (enemy("Balance... was within my grasp...",
           "Sự cân bằng... đã nằm trong tay ta..."),
     npc("It is over. Every realm is free again. Well fought, hero.",
         "Kết thúc rồi. Mọi vùng đất đã được tự do. Trận chiến tuyệt vời, anh hùng.")),
]

MODE_NPC = ["Easy", "Medium", "Hard", "Extreme"]


def hero_forms():
    for h, (word, display, hp, mp, crit, atk) in enumerate(HEROES):
        for form in (1, 2, 3):
            yield 3 * h + form, f"{word}Form{form}", display + FORM_TITLES[form], form, (hp, mp, crit, atk)


def opponents():
    """(value, name, chapter, offset) of every story opponent."""
    for b, (creep, elite, strong) in enumerate(OPPONENT_BLOCKS):
        creeps = elites = strongs = 0
        for o in range(18):
            if o in ELITE_OFFSETS:
                elites += 1
                name = f"{elite}Elite{elites}"
            elif o in STRONG_OFFSETS:
                strongs += 1
                name = f"{strong}{strongs + 1}" if strong.endswith("StoryForm") else f"{strong}{strongs}"
            else:
                creeps += 1
                name = f"{creep}Creep{creeps}"
            yield 200 + 18 * b + o, name, b, o


def heroes_table():
    records = [{
        "id": "None", "name": "Random", "maxHp": 0, "maxMp": 0, "criticalPercent": 0, "atk": 0,
        "spAvatar": ["avatar_random"], "tranformState": "CanNotTranform", "unlockType": "None",
    }]
    for _, name, display, form, (hp, mp, crit, atk) in hero_forms():
        ghp, gmp, gatk, gcrit = FORM_GROWTH[form]
        unlock, value, trial = UNLOCKS[name]
        record = {
            "id": name,
            "name": display,
            "maxHp": min(STAT_CAP, round(hp * ghp)),
            "maxMp": min(STAT_CAP, round(mp * gmp)),
            "criticalPercent": crit + gcrit,
            "atk": min(STAT_CAP, round(atk * gatk)),
            "spAvatar": ["avatar_" + name.lower()],
            "tranformState": "TranformAwaken" if form == 1 else "TranformNewMode",
            "unlockType": unlock,
            "valueUnlock": value,
            "isTrialAds": trial,
            "assetReferenceUI": "Skeletons/UI/" + name,
        }
        records.append(record)
    return {"indexInformation": records}


# The campaign's first fight is a new player's first fight with their own hero, straight after
# the tutorial: its scout has less attack and fewer hit points than the chapter's other creeps.
FIRST_FIGHTS = {1: (15, 140)}


def story_table(names):
    rows = []
    for value, name, c, o in opponents():
        level = value - 199
        base_atk, base_hp, base_mp, base_crit = 30 + 4 * c, 220 + 26 * c, 330 + 10 * c, 3 + c // 2
        if o in ELITE_OFFSETS:
            e = ELITE_OFFSETS.index(o)
            atk, hp, mp, crit = round(base_atk * 1.25) + e, round(base_hp * 1.4) + 10 * e, base_mp + 40, base_crit + 3
            gold, gems = 180 + 25 * c, 2 + c // 4
            display = f"{CHAPTERS[c]} Warden {e + 1}"
        elif o in STRONG_OFFSETS:
            last = o == 17
            atk = round(base_atk * (1.7 if last else 1.5))
            hp = round(base_hp * (2.0 if last else 1.8))
            mp, crit = base_mp + (100 if last else 80), base_crit + (6 if last else 5)
            gold, gems = (500 + 60 * c, 10 + c) if last else (300 + 40 * c, 5 + c // 2)
            display = STRONG_NAMES[c][1 if last else 0]
        else:
            n = sum(1 for k in range(o) if k not in ELITE_OFFSETS and k not in STRONG_OFFSETS)
            atk, hp, mp, crit = base_atk + n // 3, base_hp + 5 * n, base_mp, base_crit
            gold, gems = 100 + 15 * c + 2 * o, 0
            display = f"{CHAPTERS[c]} {CREEP_KINDS[n % 3]} {n // 3 + 1}"
            if level in FIRST_FIGHTS:
                atk, hp = FIRST_FIGHTS[level]
        base_npc = 0 if c < 3 else 1 if c < 6 else 2 if c < 10 else 3
        npc_level = min(3, base_npc + (1 if o in STRONG_OFFSETS else 0))
        row = {
            "level": level,
            "nameCharacter": name,
            "strName": display,
            "atk": atk, "maxHp": hp, "maxMP": mp, "crit": crit,
            "modeNPC": MODE_NPC[npc_level],
            "rewardGoldStory": gold, "rewardGemsStory": gems,
            "rewardGoldStorySecond": gold // 3, "rewardGemsStorySecond": gems // 4,
            "sttStoryTelling": c,
        }
        if o == 0:
            row["introContents"] = list(OPENERS[c])
        if o == 17:
            row["introContents"] = [CHALLENGES[c]]
            row["outroContents"] = list(FINALES[c])
        rows.append(row)
    assert [r["nameCharacter"] for r in rows] == names[43:]
    return {"storyEmpties": rows}


def modes_table():
    def paid(kind, amounts):
        return {"typeReward": kind, "valueReward": 0, "detalReward": amounts, "maxQuest": 0}
    return {"modeEmpties": [
        {"idMode": 0, "NameMode": "Story", "ContentMode": "Thirteen chapters of eighteen levels.",
         "dataReward": [{"typeReward": "COIN", "valueReward": -1}, {"typeReward": "GEM", "valueReward": -1}]},
        # One amount per AI level: EASY, NORMAL, HARD, EXTTREME, TUTORIAL.
        {"idMode": 1, "NameMode": "Versus", "ContentMode": "Any hero against the computer.",
         "dataReward": [paid("COIN", [120, 180, 250, 350, 60]), paid("GEM", [0, 1, 2, 4, 0])]},
        {"idMode": 2, "NameMode": "Tournament", "ContentMode": "Sixteen teams, four rounds.",
         "dataReward": [paid("COIN", [500, 800, 1200, 1800, 0]), paid("GEM", [5, 10, 15, 25, 0])]},
        {"idMode": 3, "NameMode": "Training", "ContentMode": "Practice with no timer.", "dataReward": []},
    ]}


def combatants_table(names):
    heroes = [name for _, name, _, _, _ in hero_forms()]
    return {
        "player": [{"id": "None", "template": "Combatants/Player/IronManForm1"}] +
                  [{"id": n, "template": "Combatants/Player/" + n} for n in heroes],
        "enemy": [{"id": "None", "template": "Combatants/Enemy/IronManForm1"}] +
                 [{"id": n, "template": "Combatants/Enemy/" + n} for n in heroes + names[43:]],
    }


def write(name, table):
    with open(os.path.join(DATA, name), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    names = ["None"] + [name for _, name, _, _, _ in hero_forms()] + [name for _, name, _, _ in opponents()]
    assert len(names) == 43 + 234 and len(set(names)) == len(names)
    assert set(UNLOCKS) == set(names[1:43])
    os.makedirs(DATA, exist_ok=True)
    write("heroes.json", heroes_table())
    write("story.json", story_table(names))
    write("modes.json", modes_table())
    write("chapters.json", {"nameStory": CHAPTERS})
    write("creep_avatars.json", {"avatarCreeps": ["avatar_" + n.lower() for n in names[43:]]})
    write("combatants.json", combatants_table(names))


if __name__ == "__main__":
    main()
