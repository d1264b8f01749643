/*
 * Applies a finished research to an authored setting. Without a research, or before it is done,
 * the original value holds; afterwards 10 with a research worth 5 gives 15.
 */
#include "core/content/Researchable.h"

#include <concepts>

#include "core/content/ResearchData.h"
#include "economy/research/ResearchManager.h"

namespace rz {

template <class T>
bool Researchable<T>::IsResearched() const {
    return Research != EnumResearch::None && ResearchManager::Instance()->IsResearched(Research);
}

template <class T>
T Researchable<T>::Value() const {
    if (!IsResearched()) return OriginalValue;
    if constexpr (std::same_as<T, bool>) {
        return !OriginalValue;
    } else {
        return OriginalValue + static_cast<T>(EnumResearchExtensions::Data(Research)->Value());
    }
}

// The header declares these instantiations `extern`, so a further type needs a line in both
// places.
template struct Researchable<bool>;
template struct Researchable<int>;
template struct Researchable<float>;

}  // namespace rz
