/*
 * Draws the item pictures and enters their painters in the painter table under the names that ask
 * for them. Each painter opens a Brush on its request, sets a design box and calls the shared
 * shapes. Where one painter serves several names, it tells them apart by the parts of the
 * requested name.
 */
#include "art/items/ItemPictures.h"

#include <array>

#include "art/Brush.h"
#include "art/Framing.h"
#include "art/ice/IceBlock.h"
#include "art/items/Capsule.h"
#include "art/items/ItemShapes.h"

namespace art::items {

namespace {

void PaintCoinPicture(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    PaintCoin(brush, 0, 0, 100);
}

// Gold flecks frozen in the ice around a coin.
void Flecks(Brush& brush) {
    constexpr std::array<std::array<double, 3>, 7> kFlecks{
        {{20, 26, 3}, {78, 22, 2.5}, {84, 58, 3}, {16, 70, 2.5}, {70, 84, 2}, {34, 84, 3}, {58, 14, 2}}};
    for (const auto& [x, y, r] : kFlecks) {
        brush.Circle(x, y, r);
        brush.Fill(palette::kGold);
        brush.Outline(0.35, palette::kGoldDeep);
    }
}

// The blocks that hold an item: plain ice with the item frozen inside, except the treasure,
// which stands as a chest.
void PaintItemBlock(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    // Parts count from 0, so "Ice/5/" gives "5" here.
    const std::string_view kind = NamePart(request.name, 1);
    if (kind == "7") {
        PaintChest(brush, 2, 4, 96);
        return;
    }
    const ice::IceLook& ice = ice::LookOfKind(1);
    ice::PaintBlock(brush, ice, 0, 0, 100, false);
    if (kind == "5") {
        Flecks(brush);
        PaintCoin(brush, 22, 22, 56);
    } else if (kind == "6") {
        PaintCoinBag(brush, 14, 12, 74);
    } else {
        // Kind "8" is the registered one that ends here, since 5, 6 and 7 are taken above.
        PaintRiceBall(brush, 16, 14, 70);
    }
    // A wash of ice over the item, then the gloss, so that it lies inside.
    brush.RoundedRect(3, 3, 94, 94, 16);
    brush.Fill(WithAlpha(palette::kIceLight, 0.16));
    cairo_new_path(brush.cairo());
    ice::PaintGloss(brush, 0, 0, 100);
}

void PaintCapsuleHalf(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    cairo_t* cr = brush.cairo();
    cairo_rectangle(cr, 0, 0, 100, 100);
    cairo_clip(cr);
    // The clip comes first, so it stays on the box while the drawing moves under it. For the right
    // half the 200-wide pod shifts by -100: its x 150 lands at 50, and x 0 to 100 falls outside
    // the clip.
    if (NamePart(request.name, 3) == "◗") cairo_translate(cr, -100, 0);
    PaintPod(brush);
}

void PaintOpenCapsule(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(200, 150);
    PaintOpenPod(brush);
}

void PaintRiceBallPicture(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    PaintRiceBall(brush, 0, 0, 100);
}

}  // namespace

void Register(engine::PicturePainters& painters) {
    painters.Register("Coin", PaintCoinPicture);
    painters.Register("Coin/", PaintCoinPicture);
    for (const char* kind : {"Ice/5/", "Ice/6/", "Ice/7/", "Ice/8/"})
        painters.Register(kind, PaintItemBlock);
    // The closing slash stands for longer names; PaintCapsuleHalf reads part 3 of them.
    painters.Register("Zoo/Capsule/", PaintCapsuleHalf);
    painters.Register("Capsule_Open", Framed(PaintOpenCapsule));
    painters.Register("Onigiri", PaintRiceBallPicture);
}

}  // namespace art::items
