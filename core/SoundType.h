#pragma once
// Which named effect clip an effect object's sound component plays.
namespace Base {
enum class SoundType {
    KiBlast = 0,
    ChargeKi = 1,
    Teleport = 2,
    SkillHit = 3,
    Taruno3rd = 4,
    Adr16_3rd = 5,
    Adr17_2nd = 6,
    Adr17_3rd = 7,
    EnergyField = 8,
    Adr18_3rd = 9,
    Adr21_laser = 10,
    Adr21_beam = 11,
    Dics = 12,
    Pisolo2nd = 13,
    EnergyWave = 14,
    ElectricWave = 15,
    SpiritBomb = 16,
    Trank_3rd = 17,
    HitSkillKame = 18,
    HitSkillKamePush = 19,
    LightEffect = 20,
    Boo2nd = 21,
    Mazu_lightning = 22,
    Vegi_sweep = 23,
    PU = 24,
    Landing = 25,
};
}  // namespace Base
