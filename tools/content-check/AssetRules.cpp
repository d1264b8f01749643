#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "content-check/Rules.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/production/Upgrade.h"
#include "foundation/translation/CSV.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/ascension/AscensionManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/graphics/Sprites.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

/// A new slot gives up after a thousand taken names.
constexpr std::size_t FEWEST_SLOT_NAMES = 500;

/// The keys that have a text, for each language that the game offers.
class Texts {
public:
    explicit Texts(const TranslationManager& translations) : Languages(translations.AvailableLanguages) {
        for (const TextAsset& table : translations.LanguageTables) {
            const std::vector<CSV::Row> rows = CSV().LoadFromString(table.Text).Data;
            for (std::size_t row = 1; row < rows.size(); ++row) {
                for (std::size_t column = 1; column < std::min(rows[0].size(), rows[row].size()); ++column) {
                    if (!rows[row][column].empty())
                        Filled.emplace(std::tuple(rows[0][column], table.Name, rows[row][0]), rows[row][column]);
                }
            }
        }
    }

    /// `fallback` is a second key that serves as well.
    void Expect(const Verdict& verdict, const std::string& table, const std::string& key,
                const std::string& fallback = {}) const {
        for (const std::string& language : Languages) {
            verdict.Unless(Filled.contains({language, table, key}) || Filled.contains({language, table, fallback}),
                           "no text {}/{} in '{}'", table, key, language);
        }
    }

    /// The text of a key in one language, or nothing.
    [[nodiscard]] const std::string* Find(const std::string& language, const std::string& table,
                                          const std::string& key) const {
        const auto found = Filled.find({language, table, key});
        return found == Filled.end() ? nullptr : &found->second;
    }

    [[nodiscard]] const std::vector<std::string>& AllLanguages() const { return Languages; }

    /// Calls `visit(column, table, key, text)` for every text, the columns of other looks ("de_orc") included.
    template <class Visit>
    void EachText(const Visit& visit) const {
        for (const auto& [where, text] : Filled) {
            const auto& [column, table, key] = where;
            visit(column, table, key, text);
        }
    }

    /// For every value but `None`; each pattern takes the value's name.
    template <NamedEnum E>
    void ExpectEach(Problems& problems, std::string_view section, const std::string& table,
                    std::initializer_list<std::string_view> patterns) const {
        for (const E value : EnumValues<E>()) {
            if (value == E::None) continue;
            for (const std::string_view pattern : patterns) {
                Expect({problems, section, value}, table, fmt::format(fmt::runtime(pattern), EnumName(value)));
            }
        }
    }

private:
    std::vector<std::string> Languages;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> Filled;
};

/// A research named after the building it unlocks tells what the building does in the building's own words, so
/// that the two never promise different things.
void CheckUnlockTexts(const Texts& texts, const GameEntityData& entity, Problems& problems) {
    if (!entity.IsUnlockedByResearch() || EnumName(entity.UnlockResearch) != entity.Identifier) return;
    const Verdict verdict(problems, "Research", entity.UnlockResearch);
    const std::string key = entity.Identifier + "Description";
    for (const std::string& language : texts.AllLanguages()) {
        const std::string* research = texts.Find(language, "Research", key);
        const std::string* building = texts.Find(language, "Buildings", key);
        if (!research || !building) continue;
        verdict.Unless(research->ends_with(*building), "its text in '{}' tells otherwise than Buildings/{}", language,
                       key);
    }
}

/// A word that a language uses for two things the player meets side by side. Wherever the English speaks of the
/// first thing, that language has to say it in a word of its own, or the player takes it for the second.
struct Homonym {
    std::string_view Language;
    std::string_view English;
    std::string_view Word;
    std::string_view Other;
    std::string_view Instead;
};

/// The storage button and an enemy camp are on screen together.
constexpr Homonym HOMONYMS[] = {{"de", "camp", "Lager", "the storage", "Feindlager"}};

bool IsLetter(char c) {
    // Every byte of a character beyond ASCII belongs to a letter in the tables' languages.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

/// Whether `word` stands alone in the text, also with an "s" or "n" of its plural or case ("camps", "Lagern").
bool HasWord(std::string_view text, std::string_view word, bool ignoreCase) {
    const auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                          : a == b;
    };
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        if (!std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at), same)) continue;
        std::size_t end = at + word.size();
        if (end < text.size() && (text[end] == 's' || text[end] == 'n')) ++end;
        if (end == text.size() || !IsLetter(text[end])) return true;
    }
    return false;
}

void CheckHomonyms(const Texts& texts, Problems& problems) {
    texts.EachText(
        [&](const std::string& column, const std::string& table, const std::string& key, const std::string& text) {
            for (const Homonym& homonym : HOMONYMS) {
                if (!column.starts_with(homonym.Language)) continue;
                const std::string look = column.substr(homonym.Language.size());
                const std::string* english = texts.Find("en" + look, table, key);
                if (!english) english = texts.Find("en", table, key);
                if (!english || !HasWord(*english, homonym.English, /*ignoreCase=*/true)) continue;
                Verdict(problems, table, key)
                    .Unless(!HasWord(text, homonym.Word, /*ignoreCase=*/false),
                            "its text in '{}' calls a {} '{}', which is {}; say '{}'", column, homonym.English,
                            homonym.Word, homonym.Other, homonym.Instead);
            }
        });
}

void CheckTexts(const Catalog& catalog, Problems& problems) {
    const Texts texts(catalog.Managers.Require<TranslationManager>());
    CheckHomonyms(texts, problems);
    for (const GameEntityData* entity : catalog.Entities) {
        const Verdict verdict(problems, "Entity", entity->Identifier);
        for (const char* ending : {"", "Description"}) {
            texts.Expect(verdict, "Buildings", entity->Identifier + ending, entity->NormalizedIdentifier() + ending);
        }
        if (const auto* upgrade = ComponentOf<Upgrade>(*entity))
            texts.Expect(verdict, "Buildings", upgrade->UpgradeText);
        CheckUnlockTexts(texts, *entity, problems);
    }
    for (const PopulationTierData* tier : catalog.Tiers) {
        texts.Expect({problems, "Tier", tier->Population}, "Strings", "Population" + EnumName(tier->Population));
    }
    texts.ExpectEach<EnumResource>(problems, "Good", "Ressources", {"{}"});
    texts.ExpectEach<EnumResearch>(problems, "Research", "Research", {"{}", "{}Description"});
    texts.ExpectEach<EnumUnit>(problems, "Unit", "Battle", {"{}", "{}Description"});
    texts.ExpectEach<EnumShip>(problems, "Ship", "Ships", {"{}", "{}Description"});
    texts.ExpectEach<EnumRegion>(problems, "Region", "Strings", {"Region/{}"});
    texts.ExpectEach<EnumFertility>(problems, "Fertility", "Strings", {"Fertility/{}"});
    texts.ExpectEach<EnumDeposit>(problems, "Deposit", "Strings",
                                  {"Deposit/{}", "Deposit/{}/SpotName", "Deposit/{}/SpotDescription"});
    texts.ExpectEach<EnumCustodian>(problems, "Custodian", "Strings", {"Ascension/{}", "Ascension/{}/Description"});
    texts.ExpectEach<EnumChallenge>(problems, "Challenge", "Strings", {"Challenges/{}", "Challenges/{}/Description"});
    texts.ExpectEach<EnumAddOn>(problems, "Pack", "Strings", {"AddOns/{}/Title", "AddOns/{}/Description"});
    // The ascension screen heads each group of equal cost or reward with a text of that number.
    const auto& ascension = catalog.Managers.Require<AscensionManager>();
    for (const CustodianData* custodian : ascension.Custodians.List) {
        texts.Expect({problems, "Custodian", custodian->Custodian()}, "Strings",
                     fmt::format("Ascension/Tier/{}", custodian->Cost));
    }
    for (const ChallengeData* challenge : ascension.Challenges.List) {
        if (challenge->Hidden) continue;
        texts.Expect({problems, "Challenge", challenge->Challenge()}, "Strings",
                     fmt::format("Challenges/Tier/{}", challenge->TotalReward()));
    }
}

void CheckSlotNames(const NameGenerator& lists, const Verdict& verdict) {
    std::size_t names = 0;
    for (std::size_t pair = 0; pair < lists.prefixes.size(); ++pair) {
        const std::vector<std::string> prefixes = NameGenerator::TextToLines(lists.prefixes[pair].Text);
        const std::vector<std::string> suffixes = NameGenerator::TextToLines(lists.suffixes[pair].Text);
        names += prefixes.size() * suffixes.size();
        for (const std::vector<std::string>* words : {&prefixes, &suffixes}) {
            for (const std::string& word : *words) {
                // Sanitising may trim, and the words carry their spaces.
                const std::string name = "a" + word + "a";
                verdict.Unless(SavegameManager::SanitizeFilename(name) == name && word.find('.') == std::string::npos,
                               "'{}' cannot be part of a file name", word);
            }
        }
    }
    verdict.Unless(names >= FEWEST_SLOT_NAMES, "only {} names in '{}'", names, lists.languageCode);
}

void CheckNames(const SceneObject& managers, Problems& problems) {
    const LocalizedNameGenerator& slots = managers.Require<SavegameManager>().SavegameNameGenerator;
    const std::map<std::string, const LocalizedNameGenerator*> generators = {
        {"islands", &managers.Require<IslandManager>().IslandNameGenerator},
        {"ships", &managers.Require<ShipManager>().ShipNameGenerator},
        {"routes", &managers.Require<RouteManager>().RouteNameGenerator},
        {"slots", &slots}};
    for (const auto& [kind, generator] : generators) {
        Verdict(problems, "Names", kind)
            .Unless(std::ranges::count(generator->localizedNameGenerators, "en", &NameGenerator::languageCode) > 0,
                    "no English lists");
    }
    for (const NameGenerator& lists : slots.localizedNameGenerators)
        CheckSlotNames(lists, {problems, "Names", "slots"});
}

/// The folders whose pictures must tell their things apart.
constexpr std::array<std::string_view, 3> DISTINCT_FOLDERS = {"good", "unit", "building"};

}  // namespace

/// The baker gives equal pictures one place in the atlas, which is how two things that look alike are found. Each
/// look is seen on its own: the orc look shows `NAME.orc` where there is one and the plain picture elsewhere.
void CheckTwins(std::span<const Sprite* const> sprites, Problems& problems) {
    constexpr std::string_view ORC = ".orc";
    std::map<std::string_view, const Sprite*> plain, orc;
    for (const Sprite* sprite : sprites) {
        const std::string_view name = sprite->Name;
        if (std::ranges::count(DISTINCT_FOLDERS, name.substr(0, name.find('/'))) == 0) continue;
        if (name.ends_with(ORC))
            orc[name.substr(0, name.size() - ORC.size())] = sprite;
        else
            plain[name] = sprite;
    }
    for (const bool isOrc : {false, true}) {
        // Each look has pages of its own, where the plain pictures that it shows lie too.
        Sprites::UseLook(isOrc ? "orc" : "");
        std::map<std::tuple<std::string_view, const Texture*, float, float>, const Sprite*> places;
        for (const auto& [name, own] : plain) {
            const auto reskin = orc.find(name);
            const Sprite* shown = isOrc && reskin != orc.end() ? reskin->second : own;
            const auto [first, isNew] = places.emplace(
                std::tuple(name.substr(0, name.find('/')), shown->Page, shown->Uv.xMin, shown->Uv.yMin), shown);
            // A pair of plain pictures is told once, in the human look.
            const bool isTold = !isOrc || shown != own || first->second->Name.ends_with(ORC);
            if (isTold) Verdict(problems, "Picture", shown->Name).Unless(isNew, "the same as {}", first->second->Name);
        }
    }
    Sprites::UseLook("");
}

namespace {

void CheckPictures(Problems& problems) {
    for (const Sprite* sprite : Sprites::Missing()) Verdict(problems, "Picture", sprite->Name).Unless(false, "missing");
    CheckTwins(Sprites::All(), problems);
}

}  // namespace

void CheckAssets(const Catalog& catalog, Problems& problems) {
    CheckPictures(problems);
    for (const std::string& clip : Sounds::Missing()) Verdict(problems, "Sound", clip).Unless(false, "missing");
    CheckTexts(catalog, problems);
    CheckNames(catalog.Managers, problems);
}

}  // namespace rz
