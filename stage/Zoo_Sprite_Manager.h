#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The pictures of frozen animals, capsules, ropes and rescued people that the stage, the result
// screen and the laboratory share. A picture is a sprite name; an empty name is no picture.
class Zoo_Sprite_Manager : public engine::Component {
  public:
    using Pictures = std::vector<std::string>;

    // Set by the scene.
    std::array<std::string, 2> _capsule;                                       // left and right half
    Pictures _nawa0;                                                           // [0] the rope top
    Pictures _nawa3, _nawa4, _nawa5, _nawa6, _nawa7, _nawa8, _nawa9, _nawa10;  // one per occupied cell
    // The cell pictures of each animal kind, by part digit.
    Pictures _zoo110;
    Pictures _zoo120;
    Pictures _zoo130;
    Pictures _zoo140;
    Pictures _zoo150;
    Pictures _zoo160;
    Pictures _zoo170;
    Pictures _zoo180;
    Pictures _zoo190;
    Pictures _zoo200;
    Pictures _zoo210;
    Pictures _zoo220;
    Pictures _zoo230;
    Pictures _zoo240;
    Pictures _zoo250;
    Pictures _zoo260;
    Pictures _zoo270;
    Pictures _zoo280;
    Pictures _zoo290;
    Pictures _zoo300;
    Pictures _zoo310;
    Pictures _zoo320;
    Pictures _zoo330;
    // The whole-block picture of each animal kind.
    std::string _zooP110;
    std::string _zooP120;
    std::string _zooP130;
    std::string _zooP140;
    std::string _zooP150;
    std::string _zooP160;
    std::string _zooP170;
    std::string _zooP180;
    std::string _zooP190;
    std::string _zooP200;
    std::string _zooP210;
    std::string _zooP220;
    std::string _zooP230;
    std::string _zooP240;
    std::string _zooP250;
    std::string _zooP260;
    std::string _zooP270;
    std::string _zooP280;
    std::string _zooP290;
    std::string _zooP300;
    std::string _zooP310;
    std::string _zooP320;
    std::string _zooP330;
    Pictures _kyugosya;  // the rescued people, by rescue number

    // The animal kinds from the first to the last, ten apart.
    static constexpr int kFirstKind = 110;
    static constexpr int kLastKind = 330;
    static constexpr int kKinds = (kLastKind - kFirstKind) / 10 + 1;
    static constexpr int kCapsuleBase = 1000;

    // The picture of one animal cell or capsule half (a cell's number: kind plus part digit).
    std::string ZooSprite(int nam) const;
    // The whole block of the animal that a stored number of any of its parts belongs to.
    std::string ZooSpriteP(int nam) const;
    // A rope picture: type 0 is the rope top, 3 to 10 the segments of a shape, by occupied cell.
    std::string NawaSprite(int type, int nam) const;
    std::string KyugoSprite(int nam) const;

    // A cell of an animal's shape: columns to the right and rows down from the shape's top left.
    struct Cell {
        int x = 0;
        int y = 0;
    };
    // How the rope is drawn over an animal: its segment type, where its top sits from the first
    // cell, and the occupied cells by part digit. Kinds without a shape have type 0 and no cells
    // (and are logged).
    struct Nawa_Shape {
        int type = 0;
        engine::Vector2 top;
        int count = 0;
        std::array<Cell, 5> cells{};
    };
    static Nawa_Shape NawaShape(int kind);
    // The same without the log: none for a kind that is no animal.
    static std::optional<Nawa_Shape> ShapeOf(int kind);
    // The ring indices of the whole animal that the hit cell (ring index hai, number nam) belongs
    // to, in shape order: top row first, left to right. Rows above and below wrap around the ring
    // of `total` cells, `cnt_x` to a row.
    static std::vector<int> Nawa_Cells(int hai, int nam, int cnt_x, int total);

    // Every kind's picture members, from the first kind on.
    static const std::array<Pictures Zoo_Sprite_Manager::*, kKinds> kZooParts;
    static const std::array<std::string Zoo_Sprite_Manager::*, kKinds> kZooWhole;
};
