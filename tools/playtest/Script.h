#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rz {

class Arguments;
class Window;

/// Reads a script and plays it. Each line is played as soon as it is complete, so a person can type one in.
class Script {
public:
    Script(std::istream& source, std::string name, Window& window)
        : Source(source), Name(std::move(name)), Screen(window) {}

    /// Until the script ends or the game quits; throws, naming the line, when one fails.
    void Play();
    /// The file and the line that is being played.
    [[nodiscard]] std::string Place() const;

    /// A line for each word that steers a script.
    static std::string DescribeWords();

private:
    /// A line, with the lines up to its "end" if it opens a block.
    struct Statement {
        int Number = 0;
        std::string Text;
        std::vector<Statement> Body;
    };

    std::optional<Statement> Read();
    void Run(const std::vector<Statement>& block);
    void Run(const Statement& statement);
    void Repeat(Arguments& line, const Statement& statement);
    void Call(const std::vector<Statement>& body, Arguments& line);
    [[nodiscard]] std::string Expand(const std::string& text) const;

    std::istream& Source;
    std::string Name;
    Window& Screen;
    int LinesRead = 0;
    int CurrentLine = 0;
    int CallDepth = 0;
    std::map<std::string, std::string> Variables;
    std::map<std::string, std::vector<Statement>> Procedures;
};

}  // namespace rz
