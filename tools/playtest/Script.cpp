/*
 * Turns lines of text into nested statements and runs them one at a time. Play alternates between
 * Read, which gathers a line together with the body of its block, and Run, which fills in the
 * variables and then steers the script or hands the text to RunCommand. Bodies are kept as raw
 * text, so a line can read differently each time it runs. CurrentLine follows whatever is running,
 * because failures are located through Place.
 */
#include "Script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Arguments.h"
#include "Commands.h"
#include "Nodes.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/system/Application.h"

namespace rz {
namespace {

// 32 nested calls run and the next one throws, so a procedure that calls itself fails with a
// message before it can exhaust the native stack.
constexpr int MAX_CALL_DEPTH = 32;

bool OpensBlock(std::string_view text) {
    const std::string word = Arguments(text).Word();
    return word == "repeat" || word == "if" || word == "unless" || word == "define";
}

bool Holds(Arguments condition) {
    // Taken in a statement of its own: Rest must come after the path is consumed, and the
    // evaluation order of call arguments is unspecified.
    const std::string path = condition.Word();
    return Nodes::Holds(path, condition.Rest());
}

}  // namespace

void Script::Play() {
    try {
        while (!Application::Current().IsQuitRequested()) {
            const std::optional<Statement> statement = Read();
            if (!statement) break;
            Run(*statement);
            std::fflush(stdout);
        }
    } catch (const std::exception& failure) {
        throw Error("{}: {}", Place(), failure.what());
    }
}

std::string Script::Place() const {
    return fmt::format("{}:{}", Name, CurrentLine);
}

std::optional<Script::Statement> Script::Read() {
    for (std::string line; std::getline(Source, line);) {
        Statement statement{++LinesRead, std::string(Trim(line)), {}};
        if (statement.Text.empty() || statement.Text.starts_with('#')) continue;
        while (OpensBlock(statement.Text)) {
            std::optional<Statement> inner = Read();
            // A nested block moves this while it is read, so it is set back for a missing "end" to
            // be reported at the line that opened the block.
            CurrentLine = statement.Number;
            if (!inner) throw Error("this block has no end");
            if (inner->Text == "end") break;
            statement.Body.push_back(std::move(*inner));
        }
        return statement;
    }
    return std::nullopt;
}

void Script::Run(const std::vector<Statement>& block) {
    for (const Statement& statement : block) {
        if (!Application::Current().IsQuitRequested()) Run(statement);
    }
}

void Script::Run(const Statement& statement) {
    CurrentLine = statement.Number;
    const std::string text = Expand(statement.Text);
    Arguments line(text);
    const std::string word = line.Word();
    if (word == "repeat") {
        Repeat(line, statement);
    } else if (word == "if" || word == "unless") {
        if (Holds(line) == (word == "if")) Run(statement.Body);
    } else if (word == "define") {
        // An existing entry stays as it is, so a name can be defined once. A define inside a
        // repeat therefore fails in the second round.
        if (!Procedures.emplace(line.Word(), statement.Body).second) throw Error("that is defined already");
    } else if (word == "let") {
        const std::string name = line.Word();
        Variables[name] = Nodes::FirstValue(Nodes::At(line.Word()));
    } else if (const auto procedure = Procedures.find(word); procedure != Procedures.end()) {
        Call(procedure->second, line);
    } else {
        RunCommand(text, Screen);
    }
}

void Script::Repeat(Arguments& line, const Statement& statement) {
    const int rounds = line.Integer();
    const bool hasGoal = !line.IsEmpty();
    if (hasGoal && line.Word() != "until") throw Error("only \"until\" can follow the number");
    // Holds takes a copy of the arguments, so each round reads the same condition from its start.
    // With 3 rounds the goal is tested before each, and the expect below gives the final verdict
    // after the third.
    for (int round = 0; round < rounds && !(hasGoal && Holds(line)); ++round) Run(statement.Body);
    CurrentLine = statement.Number;
    if (hasGoal) RunCommand("expect " + line.Rest(), Screen);
}

void Script::Call(const std::vector<Statement>& body, Arguments& line) {
    if (++CallDepth > MAX_CALL_DEPTH) throw Error("the calls go round in a circle");
    const int caller = CurrentLine;
    // The body starts from the caller's variables with its arguments laid over them as 1, 2 and so
    // on. Restoring this copy drops whatever the body has set.
    const std::map<std::string, std::string> outer = Variables;
    for (int place = 1; !line.IsEmpty(); ++place) Variables[std::to_string(place)] = line.Word();
    try {
        Run(body);
    } catch (const std::exception& failure) {
        const std::string where = Place();
        CurrentLine = caller;
        throw Error("{}: {}", where, failure.what());
    }
    Variables = outer;
    --CallDepth;
}

/// A dollar sign before anything but a variable's name stays as it is.
std::string Script::Expand(const std::string& text) const {
    std::string expanded;
    for (auto next = text.begin(); next != text.end();) {
        // Each piece is one character plus the letters and digits after it. With variable 1 set to
        // Well, "go $1 $12" becomes "go Well $12", because the last piece looks up 12 and not 1.
        // Inserted values are not expanded again.
        const auto end = std::find_if_not(next + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
        const auto variable = *next == '$' ? Variables.find(std::string(next + 1, end)) : Variables.end();
        expanded += variable != Variables.end() ? variable->second : std::string(next, end);
        next = end;
    }
    return expanded;
}

std::string Script::DescribeWords() {
    return R"(  repeat N [until PATH VALUE]  play the lines up to "end" N times; or at most so often, until the expectation holds
  if PATH VALUE, unless ...    play the lines up to "end" only if it holds, or does not
  define NAME                  make a command of the lines up to "end", whose arguments are $1, $2 ...
  let NAME PATH                remember a node's value as $NAME

In a PATH, [VALUE] stands for the first row of a list that shows the value anywhere, such as [building/Well], and
[CHILD=VALUE] for the first whose child reads so. Seen/ holds what can be told by looking: Seconds, Sheet, Dialog,
Prompt, Step, People, Troops, Camps, BossCamps, Battles, MillSites, Stock/GOOD, Count/ENTITY and Camera/X, Y and Width.
)";
}

}  // namespace rz
