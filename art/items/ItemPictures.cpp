#include "art/items/ItemPictures.h"

#include "art/Brush.h"

namespace art::items {

namespace {

// A thick gold disc seen a little from above: a darker rim below, a raised face with a star.
void PaintCoin(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    brush.Ellipse(50, 54, 44, 42);
    brush.Fill(palette::kGoldDeep);
    brush.Outline();
    brush.Ellipse(50, 48, 44, 42);
    brush.Body(palette::kGold, 0.18);
    brush.Ellipse(50, 48, 31, 29);
    brush.Shade(Darker(palette::kGold, 0.08), -0.18);
    brush.Outline(0.6, palette::kGoldDeep);
    brush.Polygon(
        {{50, 27}, {56, 41}, {71, 42}, {59, 51}, {63, 66}, {50, 58}, {37, 66}, {41, 51}, {29, 42}, {44, 41}});
    brush.Fill(Lighter(palette::kGold, 0.45));
    brush.Outline(0.55, palette::kGoldDeep);
}

}  // namespace

void Register(engine::PicturePainters& painters) {
    painters.Register("Coin", PaintCoin);
    painters.Register("Coin/", PaintCoin);
}

}  // namespace art::items
