#include "foundation/Helper.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <numeric>
#include <typeindex>

#include "foundation/text/PercentEncode.h"
#include "platform/base/TypeName.h"
#include "platform/base/Utf8.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"
#include "platform/system/Services.h"
#include "platform/system/Time.h"

namespace rz::Helper {
namespace {

Stopwatch measurementTimer;

}  // namespace

std::vector<int> GenerateRange(int start, int stop) {
    if (stop < start) throw Error("A range cannot run from {} down to {}", start, stop);
    std::vector<int> range(static_cast<std::size_t>(std::int64_t{stop} - start));
    std::iota(range.begin(), range.end(), start);
    return range;
}

std::vector<std::string> Concat(std::vector<std::string> x, const std::vector<std::string>& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

const std::string& ClassToLowercaseClassname(const std::type_info& type) {
    // A save asks this for every behaviour of every building, so a class's name is first looked for by the address
    // of its type's record, in a few slots. A type with two records, as across shared libraries, takes two.
    struct Slot {
        const std::type_info* Type = nullptr;
        const std::string* Name = nullptr;
    };
    static std::array<Slot, 64> recent;
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(&type) / alignof(std::type_info)) % recent.size()];
    if (slot.Type == &type) return *slot.Name;

    static std::map<std::type_index, std::string> ClassToStringCache;
    std::string& name = ClassToStringCache[type];
    if (name.empty()) name = Culture::ToLowerInvariant(TypeName(type));
    slot = {&type, &name};
    return name;
}

std::vector<std::string> Chunks(std::string_view text, int n) {
    if (text.empty() || n <= 0) throw Error("Cannot cut {} bytes into pieces of {}", text.size(), n);
    std::vector<std::string> pieces;
    while (!text.empty()) {
        std::size_t end = 0;
        for (int i = 0; i < n && end < text.size(); ++i) Utf8::Decode(text, end);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return pieces;
}

void StartMeasurement(std::string_view message) {
    measurementTimer = {};
    if (!message.empty()) Log::Info(message);
}

void Measure(std::string_view message) {
    if (!message.empty()) Log::Info("[{0}ms] {1}", RoundToInt(measurementTimer.ElapsedMilliseconds()), message);
    measurementTimer = {};
}

void OpenExplorer(std::string_view path) {
    // A folder is named after a save slot, and a "#", "?" or "%" in that name would otherwise open another one.
    if (path.starts_with('/')) path.remove_prefix(1);
    Services::Current().Links->OpenLink("file:///" + PercentEncode(path, "/-._~:"));
}

}  // namespace rz::Helper
