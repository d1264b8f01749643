#include "Monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "Commands.h"
#include "app/screens/Clickables.h"
#include "platform/base/Error.h"
#include "platform/controls/Control.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Element.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Log.h"

namespace rz::Monkey {
namespace {

/// The moves' own numbers, the same on every machine.
class Dice {
public:
    void Seed(std::uint64_t seed) { State = seed * 0x9E3779B97F4A7C15ULL + 1; }

    std::uint64_t Next() {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    /// From 0 up to but not including `count`.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(std::max(count, 1))); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    double Share() { return static_cast<double>(Next() >> 11U) / static_cast<double>(1ULL << 53U); }
    bool Chance(double share) { return Share() < share; }
    template <class T, std::size_t N>
    const T& Pick(const T (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t State = 1;
};

Dice dice;

/// The path with each row number replaced, so that a list of a hundred rows weighs as much as one button.
std::string Shape(const std::string& path) {
    std::string shape;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = std::string_view(path).substr(start, end - start);
        if (!shape.empty()) shape += '/';
        shape += !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })
                     ? std::string_view("#")
                     : part;
        start = end + 1;
    }
    return shape;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What only a developer reaches, and what ends the game, such as the button that confirms the prompt to quit.
bool IsOutOfBounds(const Clickable& control) {
    if (Contains(control.Path, "Cheats") || Contains(control.Path, "Quit")) return true;
    for (const Element* around = control.Target; around; around = around->Parent()) {
        if (Contains(around->Object().Name, "Quit")) return true;
    }
    return false;
}

/// How often each shape of control has been clicked in this run.
std::map<std::string, int> clicks;

/// Closing is one of many things a player does, so that a dialog stays open long enough to be explored; slots and
/// content packs are sought out, since changing them replaces the whole game; and what has been clicked often gives way
/// to what is new, so that the moves reach deep into the screens.
double Weight(const std::string& shape) {
    double weight = 3;
    if (Contains(shape, "Close") || Contains(shape, "Cancel") || Contains(shape, "Back") || Contains(shape, "Collapse"))
        weight = 1;
    else if (Contains(shape, "Savegame") || Contains(shape, "AddOn"))
        weight = 8;
    else if (Contains(shape, "Open"))
        weight = 4;
    constexpr double PATIENCE = 10;
    const auto clicked = clicks.find(shape);
    return weight * PATIENCE / (PATIENCE + (clicked == clicks.end() ? 0 : clicked->second));
}

Vec2 ScreenSize() {
    return Display::Current().Size.ToFloat();
}

/// A point on the screen at which a press reaches the control as it is scrolled now, from the bottom left.
std::optional<Vec2> PointOn(const Element& target) {
    const Rect area = Controls::ScreenRect(target);
    const Rect screen = Rect::Between({}, ScreenSize());
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}}) {
        const Vec2 point = area.Min() + area.Size() * share;
        if (screen.Contains(point) && Controls::IsReachableAt(target, point)) return point;
    }
    return std::nullopt;
}

struct Reachable {
    std::string Path;
    Vec2 Point;
};

/// The controls that a press would reach without scrolling, grouped by shape.
std::map<std::string, std::vector<Reachable>> LookAtControls() {
    std::map<std::string, std::vector<Reachable>> byShape;
    std::set<std::string> seen;
    for (const Clickable& control : FindClickables()) {
        if (IsOutOfBounds(control) || !control.Target->Object().Require<Control>().Interactable) continue;
        const std::optional<Vec2> point = PointOn(*control.Target);
        if (point && seen.insert(control.Path).second) byShape[Shape(control.Path)].push_back({control.Path, *point});
    }
    return byShape;
}

std::optional<Reachable> PickControl() {
    const std::map<std::string, std::vector<Reachable>> byShape = LookAtControls();
    double total = 0;
    for (const auto& [shape, controls] : byShape) total += Weight(shape);
    double roll = dice.Share() * total;
    for (const auto& [shape, controls] : byShape) {
        roll -= Weight(shape);
        if (roll < 0 || &shape == &byShape.rbegin()->first)
            return controls[dice.Below(static_cast<int>(controls.size()))];
    }
    return std::nullopt;
}

/// In the script's terms: whole pixels from the top left.
std::string Pixel(Vec2 point) {
    const Vec2 size = ScreenSize();
    const int x = std::clamp(static_cast<int>(point.x), 0, static_cast<int>(size.x) - 1);
    const int y = std::clamp(static_cast<int>(size.y - point.y), 0, static_cast<int>(size.y) - 1);
    return fmt::format("{} {}", x, y);
}

/// The controls on the screen that no move may press.
std::vector<const Element*> OutOfBounds() {
    std::vector<const Element*> found;
    for (const Clickable& control : FindClickables()) {
        if (IsOutOfBounds(control)) found.push_back(control.Target);
    }
    return found;
}

/// Anywhere on the screen but on a control that is out of bounds.
Vec2 AnyPoint() {
    const std::vector<const Element*> avoided = OutOfBounds();
    const Vec2 size = ScreenSize();
    constexpr int TRIES = 10'000;
    for (int tries = 0; tries < TRIES; ++tries) {
        const Vec2 point{static_cast<float>(dice.Share()) * size.x, static_cast<float>(dice.Share()) * size.y};
        const Element* hit = Controls::ElementAt(point);
        while (hit && !hit->Control()) hit = hit->Parent();
        if (!hit || std::ranges::find(avoided, hit) == avoided.end()) return point;
    }
    throw Error("the whole screen is out of bounds");
}

std::string Click() {
    if (const std::optional<Reachable> control = PickControl()) return "click " + control->Path;
    return "tap " + Pixel(AnyPoint());
}

/// A drag that begins on a control: a slider, a list, or a map that follows the finger.
std::string DragControl() {
    const std::optional<Reachable> control = PickControl();
    const Vec2 from = control ? control->Point : AnyPoint();
    const Vec2 reach = ScreenSize() * 0.4f;
    const Vec2 by{static_cast<float>(dice.Share() * 2 - 1) * reach.x,
                  static_cast<float>(dice.Share() * 2 - 1) * reach.y};
    return fmt::format("drag {} {}", Pixel(from), Pixel(from + by));
}

std::string Type() {
    static const std::string_view WORDS[] = {
        "Harbour",     "New Amberley",
        "x",           "0",
        "-1",          "99999999999999999999",
        "two  spaces", "%s %n {} {0}",
        "\\\"quote",   "Ünïcødé ñame",
        "島の港",      "🌴⚓",
        "a/b\\c:d",    "../up",
        "<b>bold</b>", "''; --",
    };
    std::string text(dice.Pick(WORDS));
    if (dice.Chance(0.1)) text = std::string(static_cast<std::size_t>(dice.Between(40, 300)), 'W');
    return "type " + text;
}

std::string PressKey() {
    static const std::string_view KEYS[] = {
        "Escape",   "Escape",    "Escape",     "Return",  "Tab",       "Backspace", "Delete", "Home", "End", "PageUp",
        "PageDown", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "W",         "A",      "S",    "D"};
    std::string_view key = dice.Pick(KEYS);
    // Return would confirm a prompt to quit.
    if (key == "Return" && !OutOfBounds().empty()) key = "Escape";
    if (dice.Chance(0.1)) return fmt::format("key {} {:.1f}", key, dice.Share() * 2);
    return fmt::format("key {}", key);
}

std::string Turn() {
    static const std::string_view SIZES[] = {"1280x720", "720x1280", "1920x1080", "1080x2400", "800x600", "2400x1080"};
    const Vec2i size = Display::Current().Size;
    if (dice.Chance(0.7)) return fmt::format("resize {}x{}", size.y, size.x);
    return fmt::format("resize {}", dice.Pick(SIZES));
}

/// From a second to two days, most of them short.
std::string GoAway() {
    constexpr double LONGEST = 2 * 24 * 3600;
    return fmt::format("away {}", static_cast<int>(std::exp(dice.Share() * std::log(LONGEST))));
}

std::string Wait() {
    if (dice.Chance(0.7)) return fmt::format("frames {}", dice.Between(1, 30));
    return fmt::format("wait {}", dice.Between(1, 60));
}

struct Move {
    int Weight;
    std::string (*Make)();
};

const Move MOVES[] = {
    {45, Click},
    {10, [] { return "tap " + Pixel(AnyPoint()); }},
    {2, [] { return "hold " + Pixel(AnyPoint()); }},
    {5, [] { return fmt::format("drag {} {}", Pixel(AnyPoint()), Pixel(AnyPoint())); }},
    {4, DragControl},
    {3, [] { return fmt::format("wheel {}", dice.Between(-6, 6)); }},
    {2, [] { return fmt::format("pinch {:.2f}", 0.3 + dice.Share() * 2.7); }},
    {5, Type},
    {6, PressKey},
    {2, Turn},
    {2, GoAway},
    {6, Wait},
    {1, [] { return std::string(dice.Chance(0.5) ? "pointer finger" : "pointer mouse"); }},
};

std::string MakeMove() {
    // A player who has just put the cursor in a field mostly types, and ends with Return or leaves with Escape.
    if (Controls::HasTextFocus() && dice.Chance(0.6)) {
        if (dice.Chance(0.7)) return Type();
        return dice.Chance(0.5) ? "key Return" : "key Escape";
    }
    int total = 0;
    for (const Move& move : MOVES) total += move.Weight;
    int roll = dice.Below(total);
    for (const Move& move : MOVES) {
        roll -= move.Weight;
        if (roll < 0) return move.Make();
    }
    return MOVES[0].Make();
}

/// Remembers the first exception that the game logs, to stop right after the move that caused it.
class Alarm {
public:
    Alarm() { Log::OnMessage().Subscribe<&Alarm::Hear>(this); }
    Alarm(const Alarm&) = delete;
    ~Alarm() { Log::OnMessage().Unsubscribe<&Alarm::Hear>(this); }

    std::optional<std::string> Exception;

private:
    void Hear(const LogEntry& entry) {
        if (entry.Kind == LogKind::Exception && !Exception) Exception = entry.Message;
    }
};

}  // namespace

void Seed(int seed) {
    dice.Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

void Play(int moves, Window& window) {
    // Noted in the printout, to find what keeps a player waiting.
    constexpr double SLOW_SECONDS = 1;
    const Alarm alarm;
    for (int move = 1; move <= moves; ++move) {
        const std::string line = MakeMove();
        fmt::print("{}\n", line);
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        RunCommand(line, window);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() >= SLOW_SECONDS) fmt::print("# took {:.1f} s\n", took.count());
        if (line.starts_with("click ")) ++clicks[Shape(line.substr(6))];
        if (alarm.Exception)
            throw Error("move {} ({}) made the game log an exception: {}", move, line, *alarm.Exception);
        if (Application::Current().IsQuitRequested()) throw Error("move {} ({}) made the game quit", move, line);
    }
    fmt::print("# {} moves; controls of {} kinds clicked so far\n", moves, clicks.size());
}

}  // namespace rz::Monkey
