/*
 * Turns the spin data file into checked tables and finds the band a draw falls in. load runs the
 * helpers over one reader, and a row joins its list only after its checks, so a bad file ends in
 * an exception instead of a half-filled table. current keeps one such table for the whole process.
 */
#include "rewards/SpinBands.h"

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

namespace {

// Shared by bands and sectors, because a wheel band and its sector are matched by index alone.
constexpr size_t kBands = 8;

std::vector<MinMaxSpin> readBands(const TableReader& table, TableReader::Entry& top, std::string_view list) {
    const nlohmann::json& rows = top.array(list);
    if (rows.size() != kBands)
        table.fail(std::string(list) + ": " + std::to_string(kBands) + " bands are needed, found " +
                   std::to_string(rows.size()));
    std::vector<MinMaxSpin> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, list);
        MinMaxSpin band;
        band.min = e.integer("min");
        band.max = e.integer("max");
        if (band.max <= band.min) e.fail("max", "must be above min");
        e.finish();
        out.push_back(band);
    }
    return out;
}

std::vector<SpinSector> readSectors(const TableReader& table, TableReader::Entry& top) {
    const nlohmann::json& rows = top.array("sectors");
    if (rows.size() != kBands)
        table.fail("sectors: " + std::to_string(kBands) + " sectors are needed, found " + std::to_string(rows.size()));
    std::vector<SpinSector> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, "sectors");
        SpinSector s;
        s.angle = e.integer("angle");
        s.coins = e.integer("coins", 0);
        s.gems = e.integer("gems", 0);
        s.hero = e.boolean("hero", false);
        // Strictly rising, so two sectors cannot share an angle; the first may start anywhere from
        // 0.
        if (s.angle < 0 || s.angle >= 360 || (!out.empty() && s.angle <= out.back().angle))
            e.fail("angle", "must rise from 0 to below 360");
        // With 50 coins and 0 gems the two tests differ and the row passes; with both zero or both
        // positive they agree and it fails.
        if (s.coins < 0 || s.gems < 0 || (s.coins > 0) == (s.gems > 0))
            e.fail(s.coins > 0 ? "gems" : "coins", "a sector pays coins or gems, one of them");
        if (s.hero != (i + 1 == rows.size())) e.fail("hero", "the last sector, and only it, is the hero sector");
        e.finish();
        out.push_back(s);
    }
    return out;
}

// The last line reads the optional unchecked, so it relies on fail throwing for an unknown name or
// None.
CharacterState hero(TableReader::Entry& e, std::string_view member, const std::string& name) {
    std::optional<CharacterState> state = parseCharacterState(name);
    if (!state || *state == CharacterState::None) e.fail(member, "unknown hero " + name);
    return *state;
}

plat::ProcessStatic<std::shared_ptr<SpinBands>> gCurrent{};

}  // namespace

int SpinBands::bandOf(const std::vector<MinMaxSpin>& bands, int r) {
    // The lower end is excluded, so neighbours can share a number: with (-1, 499] and (499, 999],
    // a draw of 499 hits only the first. Draw 0 needs a band whose min is negative.
    for (size_t i = 0; i < bands.size(); ++i)
        if (bands[i].min < r && r <= bands[i].max) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<SpinBands> SpinBands::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    auto out = std::make_shared<SpinBands>();
    out->spinHero = hero(top, "spinHero", top.text("spinHero"));
    const nlohmann::json& heroes = top.array("prizeHeroes");
    for (const nlohmann::json& h : heroes) {
        if (!h.is_string()) top.fail("prizeHeroes", "hero names are texts");
        out->prizeHeroes.push_back(hero(top, "prizeHeroes", h.get<std::string>()));
    }
    out->wheel = readBands(table, top, "wheel");
    out->tenSpin = readBands(table, top, "tenSpin");
    out->sectors = readSectors(table, top);
    top.finish();
    return out;
}

std::shared_ptr<SpinBands> SpinBands::current() {
    std::shared_ptr<SpinBands>& held = gCurrent.get();
    // If load throws, held stays null and the next call reads the file again.
    if (!held) held = load(plat::Application::contentPath() + "/" + std::string(kFile));
    return held;
}
