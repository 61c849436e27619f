/*
 * Turns an area, a rope count and some save state into a flat list of cell kinds, seven to a row.
 * Content_List draws the chunk codes, list_date_set expands each into whole rows using ChunkOf and
 * FillerBag, and stage_set puts the fixed tables and the guard row around them. The draws shuffle
 * the shared Stage_Date tables in place, and Rescue_Code leaves its choice in
 * Stage_Date::Kyugo_Nam, so building a stream also changes state outside the returned value.
 */
#include "stage/Stage_Generator.h"

#include "engine/core/Log.h"
#include "foundation/Stage_Date.h"
#include "foundation/Web_Date.h"
#include "stage/Zoo_Sprite_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>

namespace {

using My_Date_Constants::Stage_Date;
using My_Date_Constants::Web_Date;
using Chunk = Stage_Generator::Chunk;

constexpr int kAreas = 4;
constexpr int kPlain = 1;

// An animal's block: its bounding box filled row by row, plain ice where the shape leaves a gap.
Chunk AnimalChunk(int kind, const Zoo_Sprite_Manager::Nawa_Shape& shape) {
    Chunk chunk{{}, 0, 0};
    for (int i = 0; i < shape.count; ++i) {
        const Zoo_Sprite_Manager::Cell cell = shape.cells[static_cast<std::size_t>(i)];
        chunk.width = std::max(chunk.width, cell.x + 1);
        chunk.rows = std::max(chunk.rows, cell.y + 1);
    }
    chunk.cells.assign(static_cast<std::size_t>(chunk.width * chunk.rows), kPlain);
    for (int part = 0; part < shape.count; ++part) {
        const Zoo_Sprite_Manager::Cell cell = shape.cells[static_cast<std::size_t>(part)];
        // Parts are numbered in the shape's own cell order. For kind 40 with cells (0,0), (0,1)
        // and (1,1), the box is 2 by 2 and reads 40, 1, 41, 42.
        chunk.cells[static_cast<std::size_t>(cell.y * chunk.width + cell.x)] = kind + part;
    }
    return chunk;
}

std::span<const int> RescueList(int area) {
    switch (area) {
        case 0:
            return Stage_Date::Stage_Kyugo_0;
        case 1:
            return Stage_Date::Stage_Kyugo_1;
        case 2:
            return Stage_Date::Stage_Kyugo_2;
        case 3:
            return Stage_Date::Stage_Kyugo_3;
        default:
            engine::Log::Warning("□該当がない");
            return {};
    }
}

// A number outside the book counts as not rescued; a negative one becomes a huge index and fails
// the same bounds test.
bool Rescued(std::span<const bool> book, int nam) {
    const auto index = static_cast<std::size_t>(nam);
    return index < book.size() && book[index];
}

void AppendFirst(std::vector<int>& list, std::span<const int> from, std::size_t count) {
    count = std::min(count, from.size());
    list.insert(list.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

std::optional<Chunk> Stage_Generator::ChunkOf(int code) {
    switch (code) {
        // No special cells and one row, so list_date_set fills all seven columns from the bag.
        case 0:
            return Chunk{{}, 0, 1};
        case 10:
            return Chunk{{5}, 1, 1};
        case 11:
            return Chunk{{5, 5, 5}, 3, 1};
        // The zeros between the ends are laid as they stand, not replaced by filler.
        case 12:
            return Chunk{{5, 0, 0, 5}, 4, 1};
        case 20:
            return Chunk{{6}, 1, 1};
        case 21:
            return Chunk{{6, 1, 1, 6}, 4, 1};
        case 30:
            return Chunk{{8}, 1, 1};
        case 31:
            return Chunk{{8, 1, 1, 8}, 4, 1};
        // The left half is even and the right half odd; Stage_Manager::Break_Capsule finds the
        // partner by that parity.
        case kCapsuleLeft:
            return Chunk{{kCapsuleLeft, kCapsuleRight}, 2, 1};
        default:
            break;
    }
    if (const auto shape = Zoo_Sprite_Manager::ShapeOf(code)) return AnimalChunk(code, *shape);
    return std::nullopt;
}

std::vector<int> Stage_Generator::FillerBag(int area) {
    struct Count {
        int kind;
        int count;
    };
    // Each area's counts add up to 21, three full rows; area 1 has 4 + 6 + 11. Unused entries are
    // zero-initialised and add nothing.
    static constexpr std::array<std::array<Count, 5>, kAreas> kBags{{
        {{{0, 6}, {1, 15}}},
        {{{0, 4}, {2, 6}, {1, 11}}},
        {{{0, 4}, {2, 3}, {3, 4}, {1, 10}}},
        {{{0, 4}, {2, 3}, {3, 3}, {9, 4}, {1, 7}}},
    }};
    std::vector<int> bag;
    if (area < 0 || area >= kAreas) {
        engine::Log::Warning("☆ステージがありません");
        return bag;
    }
    for (const Count& entry : kBags[static_cast<std::size_t>(area)])
        bag.insert(bag.end(), static_cast<std::size_t>(entry.count), entry.kind);
    return bag;
}

int Stage_Generator::Nawa_Count(int lv_nawa) {
    if (lv_nawa < 0 || lv_nawa >= static_cast<int>(Stage_Date::Nawa_Max.size())) {
        engine::Log::Warning(fmt::format("rope level {} is not in the table; using level 0", lv_nawa));
        lv_nawa = 0;
    }
    return Stage_Date::Nawa_Max[static_cast<std::size_t>(lv_nawa)];
}

int Stage_Generator::Play_Area(int area) {
    if (area >= 0 && area < kAreas) return area;
    engine::Log::Warning(fmt::format("exploration area {} does not exist; playing area 0", area));
    return 0;
}

Stage_Generator::Stream Stage_Generator::stage_set(int area, int nawa_cnt, const Save_View& save) {
    area = Play_Area(area);
    Stream result;
    auto& stream = result._ice_list_date;
    stream.assign(Stage_Date::Stage_Start.begin(), Stage_Date::Stage_Start.end());
    const std::vector<int> content = Content_List(area, nawa_cnt, save);
    // Kyugo_Nam keeps its earlier value when no capsule is drawn, so this flag tells whether the
    // number belongs to this run.
    result.capsule = std::ranges::find(content, kCapsuleLeft) != content.end();
    list_date_set(stream, content, area);
    engine::Log::Debug("落下防止");
    Fall_Guard(stream, area);
    stream.insert(stream.end(), Stage_Date::Stage_Takara.begin(), Stage_Date::Stage_Takara.end());
    stream.insert(stream.end(), Stage_Date::Stage_End.begin(), Stage_Date::Stage_End.end());
    // The number of cells still unread when two rows of the closing table have been taken;
    // Stage_Manager::ice_down stops the camera there. A closing table of 70 cells would give 56.
    result._ice_last_block = static_cast<int>(Stage_Date::Stage_End.size()) - 2 * kColumns;
    return result;
}

std::vector<int> Stage_Generator::Content_List(int area, int nawa_cnt, const Save_View& save) {
    area = Play_Area(area);
    std::vector<int> content;
    const std::span<int> animals = Stage_Date::Stage_Date_Zoo[static_cast<std::size_t>(area)];
    _random.Shuffle(animals);
    int count = std::max(nawa_cnt, 0);
    // Now and then there is one animal more than the ropes can pull up.
    if (_random.Range(0, Web_Date::Ad_Move_Tansaku_Nawa) == 0) ++count;
    AppendFirst(content, animals, static_cast<std::size_t>(count));
    // Padding keeps the length steady: with at most five animals and full tables it is 5 + 3 + 2 +
    // 1 + 2 + 10 = 23. A missing rescue also adds a 0, not a gap.
    while (content.size() < 5)
        content.push_back(0);

    _random.Shuffle(Stage_Date::Stage_Date_Coin);
    AppendFirst(content, Stage_Date::Stage_Date_Coin, 3);
    _random.Shuffle(Stage_Date::Stage_Date_Hukuro);
    AppendFirst(content, Stage_Date::Stage_Date_Hukuro, 2);
    content.push_back(Rescue_Code(area, save));
    _random.Shuffle(Stage_Date::Stage_Date_Onigiri);
    AppendFirst(content, Stage_Date::Stage_Date_Onigiri, 2);
    content.insert(content.end(), 10, 0);
    _random.Shuffle(content);
    return content;
}

int Stage_Generator::Rescue_Code(int area, const Save_View& save) {
    constexpr int girl = Stage_Date::Kyugo_Kanojyo_Nam;
    // In state 2 the girl's own area lays her capsule without a draw, ahead of everyone else.
    if (save.Kanojyo_Put == 2 && Stage_Date::Kyugo_Syutu[girl] == area) {
        Stage_Date::Kyugo_Nam = girl;
        return kCapsuleLeft;
    }
    if (_random.Range(0, 4) != 0) return 0;
    // Goes in table order, not at random: with {4, 7} and 4 already in the book, 7 is chosen.
    for (const int nam : RescueList(area)) {
        if (Rescued(save.Book_Kyugo, nam)) continue;
        Stage_Date::Kyugo_Nam = nam;
        return kCapsuleLeft;
    }
    return 0;
}

void Stage_Generator::list_date_set(std::vector<int>& stream, std::span<const int> date_list, int area) {
    Chunk chunk;
    for (const int code : date_list) {
        if (auto found = ChunkOf(code)) {
            chunk = std::move(*found);
        } else {
            // The unknown code keeps the last size, so its rows are filler only.
            engine::Log::Warning(fmt::format("☆ステージデータ該当なし{}", code));
            chunk.cells.clear();
        }
        std::vector<int> bag = FillerBag(area);
        _random.Shuffle(bag);
        engine::Log::Debug("ここ戻す");

        // The upper bound is exclusive, so a chunk two wide starts in columns 0 to 5 and cannot
        // run over into the next row.
        const int start = _random.Range(0, kColumns - chunk.width + 1);
        std::deque<int> targets;
        // Targets come out in ascending order, which lets the loop below compare only the front
        // one. A 2 by 2 chunk starting at column 3 gives 3, 4, 10, 11.
        for (int i = 0; i < static_cast<int>(chunk.cells.size()); ++i)
            targets.push_back(start + i % chunk.width + kColumns * (i / chunk.width));
        std::deque<int> specials(chunk.cells.begin(), chunk.cells.end());
        std::size_t filler = 0;
        for (int p = 0; p < kColumns * chunk.rows; ++p) {
            if (!targets.empty() && targets.front() == p) {
                stream.push_back(specials.front());
                specials.pop_front();
                targets.pop_front();
                continue;
            }
            // Every area's bag outlasts the largest chunk; an empty one leaves a hole, not a crash.
            stream.push_back(filler < bag.size() ? bag[filler++] : 0);
        }
    }
}

void Stage_Generator::Fall_Guard(std::vector<int>& stream, int area) {
    static constexpr std::array<int, kAreas> kinds{1, 2, 3, 9};
    // Area 0 can draw only kind 1, while area 3 draws from all four. None of the kinds is 0, so
    // the row has no holes.
    for (int i = 0; i < kColumns; ++i)
        stream.push_back(kinds[static_cast<std::size_t>(_random.Range(0, area + 1))]);
}
