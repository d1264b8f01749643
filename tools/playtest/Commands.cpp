/*
 * Runs a playtest script line by line: the first word picks an entry of COMMANDS, and its function
 * reads the rest of the line and drives the game through helpers such as Player, Nodes and
 * Errands. What goes wrong is thrown as an Error, and so is text that the function left unread.
 * The table also supplies the help text, so a command is described and wired up in one place. The
 * forgiven messages gather while the script runs and are asked for through IsForgiven.
 */
#include "Commands.h"

#include <algorithm>

#include "Arguments.h"
#include "Audit.h"
#include "Errands.h"
#include "Monkey.h"
#include "Nodes.h"
#include "Player.h"
#include "Sites.h"
#include "app/CommandLine.h"
#include "core/islands/GridField.h"
#include "desktop/Window.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/system/RecordingServices.h"

namespace rz {
namespace {

/// A script line as a command sees it.
struct Line : Arguments {
    // A reference, so a copied line reads its words on its own but still belongs to the same
    // window.
    Window& Screen;
};

// Parameters only feeds the help and the error about surplus text. The reading is done in Run, so
// the two must be changed together.
struct Command {
    std::string_view Name;
    std::string_view Parameters;
    std::string_view Purpose;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*Run)(Line& line);
};

void Drag(Line& line) {
    // Read into a variable first, because C++ does not fix the order in which the arguments of a
    // call are evaluated. With both reads in the call, start and end could change places.
    const Vec2 from = line.Point();
    Player::Drag(from, line.Point());
}

void PressKey(Line& line) {
    const std::string name = line.Word();
    const std::optional<Key> key = FindEnum<Key>(name);
    if (!key) throw Error("there is no key {}", name);
    // The time is optional, and without it the key is pressed for 0 seconds.
    Player::PressKey(*key, line.IsEmpty() ? 0 : line.Seconds());
}

void UsePointer(Line& line) {
    const std::string pointer = line.Word();
    if (pointer != "mouse" && pointer != "finger") throw Error("a pointer is mouse or finger");
    Player::UseFinger(pointer == "finger");
}

void Resize(Line& line) {
    Display::Current().Size = ParseScreenSize(line.Word());
    // The next command then meets a screen that has run some frames at the new size.
    Player::RunFrames(3);
}

void ListControls(Line&) {
    for (const std::string& path : Player::ListControls()) fmt::print("{}\n", path);
}

void Fire(Line& line) {
    LiveBindingNode& node = Nodes::At(line.Word());
    // Everything after the path is handed over as one argument, spaces included, and it may be
    // empty.
    Nodes::Fire(node, line.Rest());
    Player::RunFrames(2);
}

void Dump(Line& line) {
    const std::string path = line.Word();
    fmt::print("{}", Nodes::Dump(Nodes::At(path), path));
}

void Expect(Line& line) {
    const std::string path = line.Word();
    const std::string expected = line.Rest();
    const LiveBindingNode& node = Nodes::At(path);
    if (!Nodes::Matches(node, expected)) throw Error("{} is [{}], not {}", path, Nodes::Describe(node), expected);
}

void WaitUntil(Line& line) {
    const double most = line.Seconds();
    // The condition is read from a copy, so that path and value are still on the line for Expect
    // at the end.
    Line condition = line;
    const std::string path = condition.Word();
    const std::string expected = condition.Rest();
    // The condition is tested before each wait, so one that already holds costs no time. With 3
    // seconds there are at most three waits of one second.
    for (double waited = 0; waited < most && !Nodes::Holds(path, expected); ++waited) {
        Player::Wait(1);
    }
    // Decides the outcome: it passes if the loop ended on a match, and otherwise throws with the
    // value that was found. It also takes the path and the value off the line, which RunCommand
    // would else report as surplus.
    Expect(line);
}

Vec2 PointOfNearest(Line& line) {
    return Player::BringIntoView(Sites::Nearest(line.Word()).Coordinate);
}

// Reads the optional "near WHAT" at the end of a line. Null means that none was given, and any
// other word in its place is an error.
const GridField* ReadAnchor(Line& line) {
    if (line.IsEmpty()) return nullptr;
    if (line.Word() != "near") throw Error("only \"near\" can follow here");
    return &Sites::Nearest(line.Word());
}

void Build(Line& line) {
    const std::string entity = line.Word();
    // Looks at the next word on a copy, so that nothing is lost from the line. Whatever is not
    // "near" must be the count, and Integer throws if it is no number. "Mill 3 near camp" gives 3,
    // and "Mill near camp" gives 1.
    const bool hasCount = !line.IsEmpty() && Arguments(line).Word() != "near";
    const int count = hasCount ? line.Integer() : 1;
    Errands::Build(entity, count, ReadAnchor(line));
}

/// Parts of the messages of exceptions that the script expects, such as those of a damaged save.
std::vector<std::string> forgiven;

void RunAudit(Line&) {
    const std::vector<std::string> findings = Audit::Findings();
    // All findings go into one error, so a single run shows the whole list.
    if (!findings.empty()) throw Error("screens and game disagree:\n{}", fmt::join(findings, "\n"));
}

void TakeShot(Line& line) {
    // The rest of the line is the file name, so it may hold spaces.
    Files::Write(line.Rest(), Renderer::Current().EncodePng(line.Screen.CaptureFrame()));
}

// The help lists the commands in this order. Names must differ, since the search stops at the
// first match.
const Command COMMANDS[] = {
    {"frames", "N", "run that many frames", [](Line& line) { Player::RunFrames(line.Integer()); }},
    {"wait", "SECONDS", "play on, frame by frame", [](Line& line) { Player::Wait(line.Seconds()); }},
    {"until", "SECONDS PATH VALUE", "play on, for at most that long, until the expectation holds", WaitUntil},
    {"away", "SECONDS", "pause, move the calendar and resume", [](Line& line) { Player::GoAway(line.Seconds()); }},
    {"settle", "", "wait until a load has ended", [](Line&) { Player::WaitUntilSettled(); }},
    {"pointer", "mouse|finger", "choose what taps, holds, drags and clicks", UsePointer},
    {"tap", "X Y", "tap a pixel, counted from the top left", [](Line& line) { Player::Tap(line.Point()); }},
    {"hold", "X Y", "press for a second", [](Line& line) { Player::Hold(line.Point()); }},
    {"drag", "X Y X Y", "drag from one pixel to another", Drag},
    {"pinch", "FACTOR", "spread two fingers", [](Line& line) { Player::Pinch(static_cast<float>(line.Number())); }},
    {"tap-cell", "X Y", "tap a cell of the island",
     [](Line& line) { Player::Tap(Player::BringIntoView(line.Cell())); }},
    {"hold-cell", "X Y", "press on a cell", [](Line& line) { Player::Hold(Player::BringIntoView(line.Cell())); }},
    {"tap-nearest", "WHAT",
     "tap a tree, camp (the weakest), river-camp (holding a mill site), boss-camp, battle, or an entity by its "
     "identifier",
     [](Line& line) { Player::Tap(PointOfNearest(line)); }},
    {"hold-nearest", "WHAT", "press on it instead", [](Line& line) { Player::Hold(PointOfNearest(line)); }},
    {"choose", "ENTITY", "click through the construction dialog to its placement",
     [](Line& line) { Errands::Choose(line.Word()); }},
    {"tap-site", "[near WHAT]", "tap the best cell for what is being placed",
     [](Line& line) { Errands::TapSite(ReadAnchor(line)); }},
    {"build", "ENTITY [N] [near WHAT]", "choose it, tap N sites and confirm", Build},
    {"wheel", "N", "turn the mouse wheel", [](Line& line) { Player::TurnWheel(static_cast<float>(line.Number())); }},
    {"key", "NAME [SECONDS]", "press a key such as Escape or LeftArrow", PressKey},
    {"type", "TEXT", "type into the field that has the focus", [](Line& line) { Player::Type(line.Rest()); }},
    {"pick", "FILE", "have the file picker answer with that file of the data folder",
     [](Line& line) { RecordingServices::Current().FileToPick = Files::DataFolder() / line.Rest(); }},
    {"resize", "WxH", "resize or turn the screen", Resize},
    {"click", "PATH", "press the visible control of that command",
     [](Line& line) { Player::Click(Nodes::Resolve(line.Rest())); }},
    {"controls", "", "list what could be clicked", ListControls},
    {"monkey", "N", "make N random moves, printed as script lines; --seed chooses them",
     [](Line& line) { Monkey::Play(line.Integer(), line.Screen); }},
    {"fire", "PATH [ARGUMENT]", "call a node's command directly", Fire},
    {"get", "PATH", "print a node's values",
     [](Line& line) { fmt::print("{}\n", Nodes::Describe(Nodes::At(line.Word()))); }},
    {"say", "TEXT", "print a line", [](Line& line) { fmt::print("{}\n", line.Rest()); }},
    {"dump", "PATH", "print a node and all below it", Dump},
    {"expect", "PATH VALUE", "fail unless a value reads so; also >= N, < N and the like, or ~ TEXT", Expect},
    {"audit", "", "fail if a control's node was never written, or a command has no control", RunAudit},
    {"excuse", "PATH", "leave a path out of the audit; # is any row, a last * the rest",
     [](Line& line) { Audit::Excuse(line.Word()); }},
    {"shot", "FILE.png", "draw the screen into a file", TakeShot},
    {"forgive", "TEXT", "expect logged exceptions whose message holds this text, before or after this line",
     [](Line& line) { forgiven.push_back(line.Rest()); }},
};

}  // namespace

void RunCommand(std::string_view text, Window& window) {
    // The line keeps a view of the text, which must therefore stay alive until the command has
    // returned.
    Line line{Arguments(text), window};
    if (line.IsEmpty()) return;
    const std::string name = line.Word();
    // Only the first word is looked at, so a comment may have a space after its # or not. Blank
    // lines have already been passed over above.
    if (name.starts_with('#')) return;
    const Command* command = std::ranges::find(COMMANDS, name, &Command::Name);
    if (command == std::end(COMMANDS)) throw Error("there is no command {}", name);
    command->Run(line);
    // Checked after the command has run, so its effects are already there when this throws.
    // "settle 5" first waits and then fails with "settle takes only its name".
    if (!line.IsEmpty())
        throw Error("{} takes only {}", name, command->Parameters.empty() ? "its name" : command->Parameters);
}

// Any part of the message will do, and upper and lower case matter. The answer can turn from no to
// yes while the script runs, since a "forgive" line may come after the exception it means.
bool IsForgiven(std::string_view message) {
    return std::ranges::any_of(forgiven, [&](std::string_view text) { return message.find(text) != message.npos; });
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : COMMANDS) {
        // Name and parameters are joined first, so that the pair as a whole is padded to 28
        // columns. A longer pair is not cut but pushes its purpose to the right.
        text += fmt::format("  {:28} {}\n", fmt::format("{} {}", command.Name, command.Parameters), command.Purpose);
    }
    return text;
}

}  // namespace rz
