#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content-check/Catalog.h"
#include "platform/graphics/Sprite.h"

namespace rz {

/// One line for each broken rule: "Entity.Bakery: ...".
using Problems = std::vector<std::string>;

/// Files problems under the name of one record.
class Verdict {
public:
    Verdict(Problems& problems, std::string_view section, std::string_view name)
        : Found(problems), Record(fmt::format("{}.{}", section, name)) {}
    template <NamedEnum E>
    Verdict(Problems& problems, std::string_view section, E key) : Verdict(problems, section, EnumName(key)) {}

    template <class... Args>
    void Unless(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (holds) return;
        std::string line = Record + ": " + fmt::format(problem, std::forward<Args>(args)...);
        if (!Contains(Found, line)) Found.push_back(std::move(line));
    }

    /// A price holds real goods in positive amounts.
    void CheckCost(std::span<const ResourceItem> cost) const {
        for (const ResourceItem item : cost) {
            const bool isPayable = IsIslandGood(item.Resource) || EnumResourceExtensions::IsGlobal(item.Resource);
            Unless(isPayable && item.Amount > 0, "{} {} cannot be paid", item.Amount, EnumName(item.Resource));
        }
    }

private:
    Problems& Found;
    std::string Record;
};

/// What the components expect of their settings.
void CheckEntities(const Catalog& catalog, Problems& problems);
/// Tiers, regions and the entities that the game asks for by name.
void CheckSettlement(const Catalog& catalog, Problems& problems);
/// Research, units, ships and what the trading posts draw from.
void CheckTables(const Catalog& catalog, Problems& problems);
/// Every good, deposit, fertility, field flag, trade and kind of component has a use.
void CheckCoverage(const Catalog& catalog, Problems& problems);
/// Everything can be reached from a new game, with all packs on, all off, and each off alone.
void CheckReach(const Catalog& catalog, Problems& problems);
/// The milestones fall within the times that the design aims for.
void CheckPacing(const Catalog& catalog, Problems& problems);
/// Pictures, sounds, texts and name lists.
void CheckAssets(const Catalog& catalog, Problems& problems);
/// No two goods, units or buildings look the same, in either look.
void CheckTwins(std::span<const Sprite* const> sprites, Problems& problems);

inline Problems CheckContent(const Catalog& catalog) {
    Problems problems;
    for (const auto check :
         {CheckEntities, CheckSettlement, CheckTables, CheckCoverage, CheckReach, CheckPacing, CheckAssets}) {
        check(catalog, problems);
    }
    return problems;
}

}  // namespace rz
