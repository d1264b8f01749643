/*
 * Maps resources to their unit, name and icons, and filters the authored tab lists of
 * `GlobalResourceManager` for display.
 */
#include "core/resources/EnumResource.h"

#include "core/resources/GlobalResourceManager.h"
#include "foundation/translation/Trans.h"
#include "military/units/EnumUnit.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz::EnumResourceExtensions {
namespace {

// A resource without a population mapping is always listed; one with a mapping depends on the
// content of its tier.
bool IsListed(EnumResource resource) {
    const ResourcePopulationMapping* need = GlobalResourceManager::Instance()->ResourcePopulation.Find(resource);
    return !need || EnumPopulationExtensions::HasContent(need->Population);
}

}  // namespace

// Must cover the same resources as `IsUnitProxy`, which is a separate switch in the header.
EnumUnit ToUnit(EnumResource type) {
    switch (type) {
        case EnumResource::Militia: return EnumUnit::Militia;
        case EnumResource::RangedMilitia: return EnumUnit::RangedMilitia;
        default: return EnumUnit::None;
    }
}

// The constant's name is the translation key, so renaming a constant changes the lookup.
std::string DisplayName(EnumResource resource, std::string_view languageCode) {
    return Trans::Translate("Ressources", EnumName(resource), languageCode);
}

const Sprite* Icon(EnumResource resource) {
    return SpriteMappingManager::Instance()->ResourceToIcon(resource);
}

const Sprite* ModifierIcon(EnumResource resource) {
    return IsCreativity(resource) ? SpriteMappingManager::Instance()->Creativity : nullptr;
}

// `Available` yields an empty list, as the manager has no authored list for it, and `region`
// matters for `Need` alone.
std::vector<EnumResource> ResourcesOfCategory(EnumResourceCategory category, EnumRegion region) {
    std::vector<EnumResource> listed;
    for (EnumResource resource : GlobalResourceManager::Instance()->ResourcesOfCategory(category, region)) {
        if (IsListed(resource)) listed.push_back(resource);
    }
    return listed;
}

}  // namespace rz::EnumResourceExtensions
