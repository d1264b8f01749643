#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/TypeExtensions.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

using FieldSet = std::unordered_set<const GridField*>;
/// From the mouth upstream.
using Course = std::vector<GridField*>;

constexpr std::array<Vec2i, 4> STEPS{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

bool IsMountain(const GridField* field) {
    return field->Type == EnumTileType::Mountain;
}

bool IsMountainSide(const GridField& field) {
    return CornerTile::IsSide(field.NeighbourTypeMask(EnumTileType::Mountain));
}

bool IsClosedToRivers(const GridField& field) {
    const GridField* above = field.GetNeighbour(0, 1);
    if (field.IsDeposit() || (above && above->DepositType == EnumDeposit::Marble)) return true;
    return !field.IsGrass() && !(IsMountain(&field) && IsMountainSide(field));
}

/// What a river is worth to the player: its straight runs, where mills can stand, and a spring in the open.
int Score(const Course& course) {
    if (course.empty()) return 0;
    int score = course.back()->Type == EnumTileType::Grass ? 1 : 0;
    for (size_t i = 1; i + 1 < course.size(); ++i) {
        const Vec2i cell = course[i]->Coordinate;
        if (cell - course[i - 1]->Coordinate == course[i + 1]->Coordinate - cell) ++score;
    }
    return score;
}

/// Looks for the course of one river by walking inland from mouth after mouth.
class RiverSearch {
public:
    /// Every field that a walk has entered or looked at. That keeps a river clear of itself, and later of the others.
    FieldSet Blocked;

    RiverSearch(const FieldSet& closed, int riverSize, bool mayTurn)
        : Closed(closed), MaxLength(riverSize + 1), MinLength(4 * riverSize / 7), MayTurn(mayTurn) {}

    /// Uses up mouths from the end of the list. Empty when even the last of them leads nowhere.
    Course Find(std::vector<GridField*>& mouths) {
        Course course;
        while (!mouths.empty() && !IsGood(course)) course = Walk(PopLast(mouths));
        return IsLong(course) || IsStraightEnough(course) ? course : Course();
    }

private:
    static constexpr int SCORE_THAT_ALWAYS_DOES = 5;

    [[nodiscard]] bool IsLong(const Course& course) const { return std::ssize(course) >= MinLength; }
    static bool IsStraightEnough(const Course& course) {
        return Score(course) >= std::max(3, static_cast<int>(course.size()) / 3);
    }
    [[nodiscard]] bool IsGood(const Course& course) const {
        return Score(course) >= SCORE_THAT_ALWAYS_DOES || (IsLong(course) && IsStraightEnough(course));
    }

    Course Walk(GridField* mouth) {
        Course course;
        for (GridField* field = mouth; field && std::ssize(course) < MaxLength;) {
            course.push_back(field);
            Blocked.insert(field);
            const std::vector<GridField*> candidates = LookAround(course);
            field = IsMountain(field) ? nullptr : Choose(candidates, IsLong(course));
        }
        return course;
    }

    /// The fields to which the course may go on. All four neighbours are blocked from now on.
    std::vector<GridField*> LookAround(const Course& course) {
        const GridField& field = *course.back();
        const GridField* previous = LastF(course, 1);
        std::vector<GridField*> candidates;
        for (const Vec2i step : STEPS) {
            GridField* next = field.GetNeighbour(step);
            if (!next || !Blocked.insert(next).second || Closed.contains(next)) continue;
            const bool turns = previous && field.Coordinate - previous->Coordinate != step;
            const bool descends =
                (previous && next->Height < previous->Height) || (field.Height >= 1 && IsMountainSide(*next));
            if (!descends && (!turns || (MayTurn && field.IsGrass()))) candidates.push_back(next);
        }
        return candidates;
    }

    /// A river that is long enough springs from the first mountain it meets; otherwise it keeps away from the coast.
    static GridField* Choose(const std::vector<GridField*>& candidates, bool isLong) {
        if (GridField* mountain = nullptr; isLong && TryFind(candidates, IsMountain, mountain)) return mountain;
        const auto inland = WhereF(candidates, [](const GridField* field) { return !field->IsNextToOcean(); });
        return RandomItem(inland.empty() ? candidates : inland);
    }

    const FieldSet& Closed;
    int MaxLength;
    int MinLength;
    bool MayTurn;
};

void MakeRiver(const Course& course) {
    for (int i = 0; i < std::ssize(course); ++i) {
        GridField& field = *course[i];
        const auto towards = [&](int index) {
            return HasIndex(course, index) ? course[index]->Coordinate - field.Coordinate : Vec2i{};
        };
        field.IsRiver = true;
        field.RiverFlow = LineTile::MakeSourceDestinationMask(towards(i + 1), towards(i - 1));
    }
}

}  // namespace

void MapGenerator::GenerateRivers() {
    std::vector<GridField*> mouths = RiverMouths();
    FieldSet closed;
    for (const GridField* field : FieldsWhere(IsClosedToRivers)) closed.insert(field);

    for (int river = 0; river < Settings().RiverCount; ++river) {
        RiverSearch search(closed, Settings().RiverSize, !IsIsleOfMagicians());
        const Course course = search.Find(mouths);
        if (course.empty()) break;
        MakeRiver(course);
        closed.insert(search.Blocked.begin(), search.Blocked.end());
        std::erase_if(mouths, [&](const GridField* mouth) { return search.Blocked.contains(mouth); });
    }

    if (!DrawBlockedFields) return;
    for (const GridField* field : closed)
        UIManager::Instance()->SetOverlayTile(field->Coordinate, EnumSelectionState::Danger);
}

std::vector<GridField*> MapGenerator::RiverMouths() const {
    std::vector<GridField*> mouths =
        FieldsWhere([](const GridField& field) { return field.IsOcean() && field.IsNextToLandStraight(); });
    Shuffle(mouths);
    if (IsIsleOfMagicians()) {
        // The four tips of the diamond are tried first.
        std::ranges::stable_sort(
            mouths, {}, [this](const GridField* mouth) { return DistanceChebyshev(GridCenter(), mouth->Coordinate); });
    } else if (Island->IsStartingIsland() && Island->Region() == EnumRegion::Normal) {
        // Away from the diagonal, on which the settlement and the mountain lie.
        const int farEnough = Settings().MapSize.x - 10;
        std::ranges::stable_sort(mouths, {}, [&](const GridField* mouth) {
            return std::min(farEnough, std::abs(mouth->Coordinate.y - mouth->Coordinate.x));
        });
    }
    return mouths;
}

}  // namespace rz
