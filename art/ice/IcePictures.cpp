/*
 * Connects picture names to the ice painters. Register ties name prefixes to functions, and each
 * of these reads its variant from the later parts of the name and draws it in a 100-unit square,
 * while the animals go straight to PaintAnimal. Numbers used as table indexes are clamped first.
 */
#include "art/ice/IcePictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "art/Brush.h"
#include "art/ice/AnimalBlock.h"
#include "art/ice/IceBlock.h"
#include "engine/render/PicturePainters.h"

namespace art::ice {

namespace {

constexpr double kSize = 100.0;

// "Ice/3/..." a block, "Ice/Back2/..." what lies behind one.
void PaintIce(const engine::PaintRequest& request) {
    // "Back3" is clamped into the table and gives kind 9, the hardest; other names carry the block
    // kind itself and are painted with gloss.
    Brush brush(request);
    brush.Design(kSize, kSize);
    const std::string_view part = NamePart(request.name, 1);
    if (part.starts_with("Back")) {
        // Backs by their own numbering: plain, hard, harder, hardest, unbreakable.
        constexpr std::array<int, 5> kKindOfBack{1, 2, 3, 9, 4};
        const int back = LeadingNumber(part.substr(4), 0);
        const int kind = kKindOfBack[static_cast<std::size_t>(std::clamp(back, 0, 4))];
        PaintBack(brush, LookOfKind(kind), 0, 0, kSize);
        return;
    }
    PaintBlock(brush, LookOfKind(LeadingNumber(part, 1)), 0, 0, kSize);
}

void PaintCrack(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(kSize, kSize);
    const std::string_view mark = NamePart(request.name, 2);
    // Any other mark, an empty one included, counts as a single crack.
    const int cracks = mark == "✱" ? 3 : mark == "╳" ? 2 : 1;
    PaintCracks(brush, cracks, 0, 0, kSize);
}

// "Piece/<set>-<piece>/...": the sets are plain, hard, harder and hardest ice.
void PaintPiece(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(kSize, kSize);
    const std::string_view id = NamePart(request.name, 1);
    constexpr std::array<int, 4> kKindOfSet{1, 2, 3, 9};
    // Sets count from 1, so the clamp keeps set - 1 within the table. "4-2" is kind 9, piece 2;
    // without a dash the piece is 0.
    const int set = std::clamp(LeadingNumber(id, 1), 1, 4);
    const std::size_t dash = id.find('-');
    const int piece = dash == std::string_view::npos ? 0 : LeadingNumber(id.substr(dash + 1), 0);
    PaintShard(brush, LookOfKind(kKindOfSet[static_cast<std::size_t>(set - 1)]), piece, 0, 0, kSize);
}

}  // namespace

// The closing slash keeps "Zoo/110/" apart from "Zoo/110-0/". The loop covers 23 kinds with six
// prefixes each; a new kind or a sixth part needs these bounds widened.
void Register(engine::PicturePainters& painters) {
    painters.Register("Ice/", PaintIce);
    painters.Register("Crack/", PaintCrack);
    painters.Register("Piece/", PaintPiece);
    // The animal kinds 110 to 330, each whole and by part.
    for (int kind = 110; kind <= 330; kind += 10) {
        painters.Register(fmt::format("Zoo/{}/", kind), PaintAnimal);
        for (int part = 0; part < 5; ++part)
            painters.Register(fmt::format("Zoo/{}-{}/", kind, part), PaintAnimal);
    }
}

}  // namespace art::ice
