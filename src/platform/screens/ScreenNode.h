#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Error.h"

namespace rz {

/// A mistake in a screen file. Its message begins with the file and the line.
class ScreenError final : public Error {
public:
    using Error::Error;
};

struct ScreenPlace {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    [[noreturn]] void Fail(std::string_view problem) const { throw ScreenError("{}:{}: {}", *File, Line, problem); }

    /// Runs `step`, and blames this place for a failure that names none.
    template <class Step>
    void Blame(Step&& step) const {
        try {
            step();
        } catch (const ScreenError&) {
            throw;
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }
};

struct ScreenAttribute {
    std::string Name, Value;
    /// Where the value was written, which for a template's parameter is where the template is used.
    ScreenPlace Place;
};

/// An XML element of a screen file, either as written or with its templates and styles worked in.
struct ScreenNode {
    std::string Kind;
    ScreenPlace Place;
    std::vector<ScreenAttribute> Attributes;
    std::vector<ScreenNode> Children;

    [[nodiscard]] const ScreenAttribute* Find(std::string_view name) const;
    /// Empty when the attribute is absent.
    [[nodiscard]] std::string_view Get(std::string_view name) const;
    [[nodiscard]] const std::string& Require(std::string_view name) const;
    /// Replaces the attribute of that name, or adds it.
    void Set(ScreenAttribute attribute);
    /// Removes the attribute and returns its value.
    std::string Take(std::string_view name);
};

/// The top-level elements of an XML text.
std::vector<ScreenNode> ParseScreenFile(const std::string& fileName, std::string_view xml);

}  // namespace rz
