/*
 * Turns the numbers stored in the stage's cells into sprite names and rope layouts. A number is
 * split the same way throughout: the tens give the kind, the last digit the part. The kind selects
 * a member through the two pointer tables or a shape in ShapeOf; the part then indexes the picture
 * list or the shape's cells. Nawa_Cells uses the same shapes to get from one hit cell to all cells
 * of its animal. Unknown numbers end in empty names, shapes or lists.
 */
#include "stage/Zoo_Sprite_Manager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// A picture from a list by index; outside the list it is logged and there is none.
std::string Pick(const std::vector<std::string>& pictures, int index, std::string_view what) {
    if (index < 0 || index >= static_cast<int>(pictures.size())) {
        engine::Log::Warning(fmt::format("Zoo_Sprite_Manager: no {} picture {}", what, index));
        return {};
    }
    return pictures[static_cast<std::size_t>(index)];
}

// Part digit of a cell number, as the cells count their parts.
int PartOf(int nam) {
    // For numbers from 100 up this is the last digit: 283 gives 183 % 10 = 3, capsule half 1001
    // gives 901 % 10 = 1. Below 100 it can be negative, which Pick and Nawa_Cells turn away.
    return (nam - 100) % 10;
}

}  // namespace

// Indexed by (kind - kFirstKind) / 10, so the entries must follow the kinds without a gap: 110 is
// entry 0, 280 entry 17, 330 entry 22. An entry left out would still compile and leave a null
// member pointer at the end.
const std::array<Zoo_Sprite_Manager::Pictures Zoo_Sprite_Manager::*, Zoo_Sprite_Manager::kKinds>
    Zoo_Sprite_Manager::kZooParts{
        &Zoo_Sprite_Manager::_zoo110, &Zoo_Sprite_Manager::_zoo120, &Zoo_Sprite_Manager::_zoo130,
        &Zoo_Sprite_Manager::_zoo140, &Zoo_Sprite_Manager::_zoo150, &Zoo_Sprite_Manager::_zoo160,
        &Zoo_Sprite_Manager::_zoo170, &Zoo_Sprite_Manager::_zoo180, &Zoo_Sprite_Manager::_zoo190,
        &Zoo_Sprite_Manager::_zoo200, &Zoo_Sprite_Manager::_zoo210, &Zoo_Sprite_Manager::_zoo220,
        &Zoo_Sprite_Manager::_zoo230, &Zoo_Sprite_Manager::_zoo240, &Zoo_Sprite_Manager::_zoo250,
        &Zoo_Sprite_Manager::_zoo260, &Zoo_Sprite_Manager::_zoo270, &Zoo_Sprite_Manager::_zoo280,
        &Zoo_Sprite_Manager::_zoo290, &Zoo_Sprite_Manager::_zoo300, &Zoo_Sprite_Manager::_zoo310,
        &Zoo_Sprite_Manager::_zoo320, &Zoo_Sprite_Manager::_zoo330,
    };

// Must keep the order of kZooParts, as both tables are read with the same index.
const std::array<std::string Zoo_Sprite_Manager::*, Zoo_Sprite_Manager::kKinds> Zoo_Sprite_Manager::kZooWhole{
    &Zoo_Sprite_Manager::_zooP110, &Zoo_Sprite_Manager::_zooP120, &Zoo_Sprite_Manager::_zooP130,
    &Zoo_Sprite_Manager::_zooP140, &Zoo_Sprite_Manager::_zooP150, &Zoo_Sprite_Manager::_zooP160,
    &Zoo_Sprite_Manager::_zooP170, &Zoo_Sprite_Manager::_zooP180, &Zoo_Sprite_Manager::_zooP190,
    &Zoo_Sprite_Manager::_zooP200, &Zoo_Sprite_Manager::_zooP210, &Zoo_Sprite_Manager::_zooP220,
    &Zoo_Sprite_Manager::_zooP230, &Zoo_Sprite_Manager::_zooP240, &Zoo_Sprite_Manager::_zooP250,
    &Zoo_Sprite_Manager::_zooP260, &Zoo_Sprite_Manager::_zooP270, &Zoo_Sprite_Manager::_zooP280,
    &Zoo_Sprite_Manager::_zooP290, &Zoo_Sprite_Manager::_zooP300, &Zoo_Sprite_Manager::_zooP310,
    &Zoo_Sprite_Manager::_zooP320, &Zoo_Sprite_Manager::_zooP330,
};

std::string Zoo_Sprite_Manager::ZooSprite(int nam) const {
    // Integer division drops the part digit: 283 becomes 280, table entry 17, and its part 3 picks
    // the fourth picture of that list.
    const int base = (nam / 10) * 10;
    if (base >= kFirstKind && base <= kLastKind)
        return Pick(this->*kZooParts[static_cast<std::size_t>((base - kFirstKind) / 10)], PartOf(nam),
                    "cell");
    // Pick takes a vector, so the pair is copied into a temporary one; the name comes back by
    // value and does not depend on it.
    if (base == kCapsuleBase) return Pick({_capsule.begin(), _capsule.end()}, PartOf(nam), "capsule");
    engine::Log::Warning(fmt::format("{}該当するブロック種類番号がない", base));
    return {};
}

std::string Zoo_Sprite_Manager::ZooSpriteP(int nam) const {
    const int base = (nam / 10) * 10;
    // Numbers 0 to 9 give no picture without a log entry, unlike the unknown kinds below.
    if (base == 0) return {};
    if (base >= kFirstKind && base <= kLastKind)
        return this->*kZooWhole[static_cast<std::size_t>((base - kFirstKind) / 10)];
    if (base == kCapsuleBase) return Pick({_capsule.begin(), _capsule.end()}, PartOf(nam), "capsule");
    engine::Log::Warning(fmt::format("★{}氷1枚該当するブロック種類番号がない{}", base, nam));
    return {};
}

std::string Zoo_Sprite_Manager::NawaSprite(int type, int nam) const {
    // Type 0 is the rope top here but also the type of an unknown kind's empty shape; only the
    // shape's count of 0 tells the two apart.
    switch (type) {
        case 0:
            return Pick(_nawa0, nam, "rope top");
        case 3:
            return Pick(_nawa3, nam, "rope");
        case 4:
            return Pick(_nawa4, nam, "rope");
        case 5:
            return Pick(_nawa5, nam, "rope");
        case 6:
            return Pick(_nawa6, nam, "rope");
        case 7:
            return Pick(_nawa7, nam, "rope");
        case 8:
            return Pick(_nawa8, nam, "rope");
        case 9:
            return Pick(_nawa9, nam, "rope");
        case 10:
            return Pick(_nawa10, nam, "rope");
        default:
            return {};
    }
}

std::string Zoo_Sprite_Manager::KyugoSprite(int nam) const {
    return Pick(_kyugosya, nam, "rescued person");
}

std::optional<Zoo_Sprite_Manager::Nawa_Shape> Zoo_Sprite_Manager::ShapeOf(int kind) {
    // Entry n of the cells is the place of part n, so their order must match the part digits. The
    // tops fit a spacing of 0.9 per cell: 0.45 is halfway between two columns, 0.9 the middle of
    // three. In kNoTopLeft the first cell is in the right column, hence -0.45.
    constexpr Nawa_Shape kOne{6, {0.0f, 0.0f}, 1, {{{0, 0}}}};
    constexpr Nawa_Shape kTall{8, {0.0f, 0.0f}, 2, {{{0, 0}, {0, 1}}}};
    constexpr Nawa_Shape kWide{7, {0.45f, 0.0f}, 2, {{{0, 0}, {1, 0}}}};
    constexpr Nawa_Shape kWide3{10, {0.9f, 0.0f}, 3, {{{0, 0}, {1, 0}, {2, 0}}}};
    constexpr Nawa_Shape kSquare{4, {0.45f, -0.9f}, 4, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}};
    constexpr Nawa_Shape kNoTopRight{3, {0.45f, -0.9f}, 3, {{{0, 0}, {0, 1}, {1, 1}}}};
    constexpr Nawa_Shape kNoTopLeft{3, {-0.45f, -0.9f}, 3, {{{1, 0}, {0, 1}, {1, 1}}}};
    constexpr Nawa_Shape kBigNoTopRight{9, {0.9f, -0.9f}, 5, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}}}};
    // Expects the bare kind: 283 with its part digit still on finds no shape.
    switch (kind) {
        case 130:
        case 150:
        case 190:
        case 210:
        case 230:
        case 240:
        case 250:
            return kOne;
        case 140:
        case 260:
        case 320:
            return kTall;
        case 180:
        case 300:
        case 310:
            return kWide;
        case 290:
            return kWide3;
        case 120:
        case 170:
        case 330:
            return kSquare;
        case 110:
        case 200:
        case 220:
            return kNoTopRight;
        case 160:
        case 270:
            return kNoTopLeft;
        case 280:
            return kBigNoTopRight;
        default:
            return std::nullopt;
    }
}

Zoo_Sprite_Manager::Nawa_Shape Zoo_Sprite_Manager::NawaShape(int kind) {
    if (const auto shape = ShapeOf(kind)) return *shape;
    engine::Log::Warning(fmt::format("☆縄のイラスト呼び出し設定が設定されてません。{}", kind));
    return {};
}

std::vector<int> Zoo_Sprite_Manager::Nawa_Cells(int hai, int nam, int cnt_x, int total) {
    const Nawa_Shape shape = NawaShape((nam / 10) * 10);
    const int part = PartOf(nam);
    // Guards the modulo against a total of 0. An unknown kind has count 0, so the part test turns
    // it away too.
    if (cnt_x <= 0 || total <= 0 || part < 0 || part >= shape.count) return {};
    const Cell hit = shape.cells[static_cast<std::size_t>(part)];
    std::vector<int> ring;
    for (int i = 0; i < shape.count; ++i) {
        const Cell cell = shape.cells[static_cast<std::size_t>(i)];
        // Whole rows up or down wrap around the ring; within a row the neighbours are side by side.
        const int rows = ((hai + (cell.y - hit.y) * cnt_x) % total + total) % total;
        // The column step is added after the wrap and does not wrap, so the animal must lie within
        // one row. With cnt_x 7 and total 70, number 123 (square, part 3) hit at index 8 gives 0,
        // 1, 7, 8; hit at index 1 its upper row wraps and the result is 63, 64, 0, 1.
        ring.push_back(rows + (cell.x - hit.x));
    }
    return ring;
}
