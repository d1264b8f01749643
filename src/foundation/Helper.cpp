#include "foundation/Helper.h"

#include <cctype>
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
    static std::map<std::type_index, std::string> ClassToStringCache;
    std::string& name = ClassToStringCache[type];
    if (name.empty()) name = Culture::ToLowerInvariant(TypeName(type));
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
