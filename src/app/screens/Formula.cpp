/*
 * Turns the text of a condition or value into nested closures once, so that evaluating it later
 * parses nothing. While reading, the parser records in the formula each node that a closure needs,
 * whether a translation occurs, and which constants can be the whole result. The closures refer to
 * the node pointers inside those records, which are still null after parsing. The owner must
 * therefore fill in all the nodes before the first evaluation. Nodes without a value count as
 * false, zero or empty text.
 */
#include "app/screens/Formula.h"

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

using Test = std::function<bool()>;
using Piece = std::function<std::string()>;

/// The first place of `mark` that is not inside braces.
size_t FindOutsideBraces(std::string_view text, std::string_view mark) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The mark is tested before the depth changes, so a closing brace can itself be found. In
        // "a ? {b} : c}" the brace at 6 only ends the inner pair, and the one at 11 is returned.
        if (depth == 0 && text.substr(i).starts_with(mark)) return i;
        depth += (text[i] == '{') - (text[i] == '}');
    }
    return text.npos;
}

// Copies the text, because the views handed around while parsing may not outlive the source they
// point into.
Piece Constant(std::string_view text) {
    return [constant = std::string(text)] { return constant; };
}

}  // namespace

class Formula::Parser {
public:
    Parser(Formula& formula, const BuildSite& site) : _Formula(formula), _Site(site) {}

    // Text left over after a complete condition is an error. Branches are parsed only after their
    // condition is finished, so a nested choice can reuse _Rest.
    Test Condition(std::string_view text) {
        _Rest = text;
        Test test = Either();
        if (!Trim(_Rest).empty()) throw Error("cannot read '{}' in the condition '{}'", Trim(_Rest), text);
        return test;
    }

    /// `isWhole` says that nothing else is joined to this value.
    Piece Value(std::string_view text, bool isWhole) {
        if (text.starts_with('@')) return Translation(text.substr(1));
        if (!IsNeededFor(text)) {
            if (isWhole) _Formula.Constants.emplace_back(text);
            return Constant(text);
        }
        std::vector<Piece> pieces;
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
            const size_t length = FindOutsideBraces(text.substr(open + 1), "}");
            if (length == text.npos) throw Error("a brace is not closed in '{}'", text);
            // A hole is the whole value only if nothing stands around it. In "{.A ? x : y}" the
            // length is 10 and 10 + 2 equals the size of 12, so x and y are recorded as constants.
            // With a "%" behind it the size is 13, and the flag stays false for the remaining
            // holes too.
            isWhole = isWhole && length + 2 == text.size();
            pieces.push_back(Constant(text.substr(0, open)));
            pieces.push_back(Hole(Trim(text.substr(open + 1, length)), isWhole));
            // Drops the leading text, the hole and both braces. For "{#.Count} / {#.Max}" the
            // first turn removes 0 + 7 + 2 characters and leaves " / {#.Max}".
            text.remove_prefix(open + length + 2);
        }
        pieces.push_back(Constant(text));
        return [pieces = std::move(pieces)] {
            std::string joined;
            for (const Piece& piece : pieces) joined += piece();
            return joined;
        };
    }

private:
    // Closures keep the returned reference and see the node that is filled in later. This relies
    // on Inputs being a deque, where adding at the end leaves references to earlier elements
    // valid; a growing vector would break them. An identifier read twice gets two inputs.
    LiveBindingNode* const& Read(std::string_view identifier, Kind kind) {
        return _Formula.Inputs.emplace_back(Input{BindingPath(_Site.Scope, identifier), kind}).Node;
    }

    Piece Hole(std::string_view text, bool isWhole) {
        // The choice is looked for first, since its " : " would otherwise be taken for the colon
        // before a number format, and its first character for a prefix.
        if (const size_t question = FindOutsideBraces(text, " ? "); question != text.npos)
            return Choice(text.substr(0, question), text.substr(question + 3), isWhole);
        if (text.starts_with('@')) return Translation(text.substr(1));
        // A glyph is read during parsing and becomes a constant, so it adds no input.
        if (text.starts_with('*')) return Constant(_Site.Builder.Read(text.substr(1)).AsGlyph());
        if (text.starts_with('#')) return WholeNumber(text.substr(1));
        if (text.starts_with('%')) {
            return [&node = Read(text.substr(1), Kind::Float)] {
                return Helper::Percentage(node->LastFloatValue.value_or(0));
            };
        }
        if (const size_t colon = text.find(':'); colon != text.npos) {
            return [&node = Read(text.substr(0, colon), Kind::Float), format = std::string(text.substr(colon + 1))] {
                const float number = node->LastFloatValue.value_or(0);
                return format == "raw" ? fmt::to_string(number) : FormatValue(number, format);
            };
        }
        return
            [&node = Read(text, Kind::Text)] { return Helper::ParseUnicodeChars(node->LastStringValue.value_or("")); };
    }

    Piece WholeNumber(std::string_view text) {
        const size_t colon = text.find(':');
        const std::string format(colon == text.npos ? "" : text.substr(colon + 1));
        return [&node = Read(text.substr(0, colon), Kind::Int), format] {
            const int number = node->LastIntValue.value_or(0);
            return format == "short" ? Helper::IntToTextWithUnits(number) : FormatValue(number, format);
        };
    }

    // Both branches are parsed at once, so the inputs of both are recorded whichever is taken. The
    // first " : " outside braces ends the first branch, so a choice within that branch needs
    // braces of its own.
    Piece Choice(std::string_view condition, std::string_view branches, bool isWhole) {
        const size_t colon = FindOutsideBraces(branches, " : ");
        // Without " : " the second branch is empty text.
        const std::string_view rest = colon == branches.npos ? "" : Trim(branches.substr(colon + 3));
        Test test = Condition(condition);
        Piece yes = Value(Trim(branches.substr(0, colon)), isWhole);
        // A second branch may be another choice without braces: "a ? x : b ? y : z" gives x if a
        // holds, else y if b holds, else z.
        Piece no = FindOutsideBraces(rest, " ? ") != rest.npos ? Hole(rest, isWhole) : Value(rest, isWhole);
        return [test = std::move(test), yes = std::move(yes), no = std::move(no)] { return test() ? yes() : no(); };
    }

    /// A key, and after it the holes that fill its placeholders.
    Piece Translation(std::string_view text) {
        _Formula.IsTranslated = true;
        const std::vector<std::string_view> words = Words(text);
        if (words.empty()) throw Error("'@' needs a key");
        std::vector<Piece> holes;
        // The words after the key are read as holes without braces, so "#.Price" there is a whole
        // number.
        for (size_t i = 1; i < words.size(); ++i) holes.push_back(Hole(words[i], false));
        return [key = TextKey(words[0]), holes = std::move(holes)] {
            if (holes.empty()) return Trans::Translate(key.Table, key.Key);
            std::vector<std::string> values;
            for (const Piece& hole : holes) values.push_back(hole());
            const std::vector<FormatArgument> arguments(values.begin(), values.end());
            return Trans::TranslateFormatWith(key.Table, key.Key, arguments);
        };
    }

    // Skips spaces before the token. If the token is not there, nothing else is consumed and the
    // caller can try the next one.
    bool Take(std::string_view token) {
        _Rest = Trim(_Rest);
        if (!_Rest.starts_with(token)) return false;
        _Rest.remove_prefix(token.size());
        return true;
    }

    template <class Belongs>
    std::string_view TakeWhile(Belongs belongs) {
        _Rest = Trim(_Rest);
        const std::string_view taken(_Rest.begin(), std::ranges::find_if_not(_Rest, belongs));
        _Rest.remove_prefix(taken.size());
        return taken;
    }

    // The three levels give the precedence: "or" binds loosest, then "and", then "!". So ".A or .B
    // and !.C" holds if A is true, or if B is true and C is not. Each turn of the loop wraps the
    // test so far as the left side.
    Test Either() {
        Test test = Both();
        while (Take("or ")) test = [left = std::move(test), right = Both()] { return left() || right(); };
        return test;
    }

    Test Both() {
        Test test = Single();
        while (Take("and ")) test = [left = std::move(test), right = Single()] { return left() && right(); };
        return test;
    }

    Test Single() {
        // Negates only the next single test, so "!.A and .B" still needs B to be true. A bracket
        // is needed to negate more.
        if (Take("!")) return [test = Single()] { return !test(); };
        if (Take("(")) {
            Test test = Either();
            if (!Take(")")) throw Error("a bracket is not closed");
            return test;
        }
        const std::string_view identifier = TakeWhile(BindingPath::IsIdentifierCharacter);
        // Must come before the plain "=", which would also match here and then find no numbers.
        if (Take("='")) {
            const std::string wanted(TakeWhile([](char character) { return character != '\''; }));
            if (!Take("'")) throw Error("a quote is not closed");
            return
                [&node = Read(identifier, Kind::Text), wanted] { return node->LastStringValue.value_or("") == wanted; };
        }
        if (Take("=")) return IsAmong(identifier, TakeNumbers());
        if (Take(">")) return Exceeds(identifier, TakeNumbers(), 1);
        if (Take("<")) return Exceeds(identifier, TakeNumbers(), -1);
        return [&node = Read(identifier, Kind::Bool)] { return node->LastBoolValue.value_or(false); };
    }

    std::string_view TakeNumbers() {
        return TakeWhile(
            [](char character) { return std::string_view("0123456789-,.").find(character) != std::string::npos; });
    }

    // Holds if the node's int equals one number of the list: "=1,3" accepts 1 and 3. A node
    // without a value counts as 0 and so matches "=0".
    Test IsAmong(std::string_view identifier, std::string_view numbers) {
        std::vector<int> wanted;
        for (const std::string_view number : Split(numbers, ',')) wanted.push_back(_Site.Builder.Read(number).AsInt());
        return [&node = Read(identifier, Kind::Int), wanted] {
            return std::ranges::find(wanted, node->LastIntValue.value_or(0)) != wanted.end();
        };
    }

    /// A limit with a decimal point is compared with the node's float, any other with its int.
    Test Exceeds(std::string_view identifier, std::string_view number, float sign) {
        const float limit = _Site.Builder.Read(number).AsFloat();
        const bool isFloat = number.find('.') != number.npos;
        return [&node = Read(identifier, isFloat ? Kind::Float : Kind::Int), isFloat, limit, sign] {
            const float value = isFloat ? node->LastFloatValue.value_or(0) : float(node->LastIntValue.value_or(0));
            // A sign of -1 turns the comparison round. For "<5" a value of 3 gives -3 > -5, which
            // holds, while 5 gives -5 > -5, which does not, so both directions exclude the limit.
            return value * sign > limit * sign;
        };
    }

    Formula& _Formula;
    const BuildSite& _Site;
    /// What is left of the condition being read.
    std::string_view _Rest;
};

std::unique_ptr<Formula> Formula::OfCondition(const BuildSite& site, std::string_view text) {
    auto formula = std::make_unique<Formula>();
    // The parser is a temporary that ends with this statement. The closures may outlive it because
    // they refer to the formula's inputs and not to the parser.
    formula->_Evaluate = [test = Parser(*formula, site).Condition(text)] { return test() ? "true" : "false"; };
    return formula;
}

std::unique_ptr<Formula> Formula::OfValue(const BuildSite& site, std::string_view text) {
    auto formula = std::make_unique<Formula>();
    formula->_Evaluate = Parser(*formula, site).Value(text, true);
    return formula;
}

bool Formula::IsNeededFor(std::string_view value) {
    return value.starts_with('@') || value.find('{') != value.npos;
}

TextKey::TextKey(std::string_view written) {
    const size_t colon = written.find(':');
    Table = colon == written.npos ? "Strings" : written.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the whole text becomes the key. "Menu:Start" gives
    // table "Menu" and key "Start".
    Key = written.substr(colon + 1);
}

}  // namespace rz
