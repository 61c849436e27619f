#include "art/animals/AnimalTable.h"

#include <array>
#include <cstddef>

namespace art::animals {

namespace {

namespace p = palette;

constexpr std::array<Species, static_cast<std::size_t>(Kind::Count)> kSpecies{{
    // Horse: a long face, a mane down the neck, a long tail.
    {Plan::Standing, Ears::Pointed, Snout::Long, Tail::Long, kNeckMane},
    {Plan::Standing, Ears::Pointed, Snout::Long, Tail::Long, kNeckMane | kHorn},
    // Elephant: the trunk and the big ears.
    {Plan::Standing, Ears::Big, Snout::Trunk, Tail::Stub, kTusks, 1.08},
    // Rabbit: the long ears and a cotton tail.
    {Plan::Sitting, Ears::Long, Snout::Short, Tail::Stub, 0, 0.9},
    // Kangaroo: the thick tail, the pouch and long feet.
    {Plan::Sitting, Ears::Pointed, Snout::Long, Tail::Thick, kPouch},
    // Koala: round fluffy ears and a big nose.
    {Plan::Sitting, Ears::Round, Snout::Short, Tail::None, kBigNose},
    // Lion: the mane; the lioness without it.
    {Plan::Standing, Ears::Round, Snout::Muzzle, Tail::Tuft, kMane},
    {Plan::Standing, Ears::Round, Snout::Muzzle, Tail::Tuft, 0},
    // Bear: round ears and a muzzle.
    {Plan::Standing, Ears::Round, Snout::Muzzle, Tail::Stub, 0, 1.05},
    // Fox: pointed ears and a white-tipped bushy tail.
    {Plan::Standing, Ears::Pointed, Snout::Long, Tail::Bushy, kWhiteTip | kWhiteFront, 0.92},
    // Owl: eye discs and ear tufts.
    {Plan::Owl, Ears::None, Snout::Hooked, Tail::None, kEyeDiscs | kEarTufts},
    // Wolf: the long snout and a grey bushy tail.
    {Plan::Standing, Ears::Pointed, Snout::Long, Tail::Bushy, kWhiteFront},
    // Squirrel: the big curled tail.
    {Plan::Sitting, Ears::Pointed, Snout::Short, Tail::Bushy, 0, 0.85},
    // Swan: the long curved neck.
    {Plan::Bird, Ears::None, Snout::Bill, Tail::Feathers, kLongNeck},
    // Duck and duckling: a short neck and a flat bill.
    {Plan::Bird, Ears::None, Snout::Bill, Tail::Feathers, 0},
    {Plan::Bird, Ears::None, Snout::Bill, Tail::None, 0, 0.62},
    // Goose: a longer neck than a duck's, shorter than a swan's.
    {Plan::Bird, Ears::None, Snout::Bill, Tail::Feathers, kMidNeck},
    // Chicken: the red comb; the chick round and small.
    {Plan::Bird, Ears::None, Snout::Beak, Tail::Feathers, kComb | kLongLegs},
    {Plan::Bird, Ears::None, Snout::Beak, Tail::None, 0, 0.6},
    // Monkey: the face disc and side ears.
    {Plan::Sitting, Ears::Side, Snout::Short, Tail::Long, kFaceDisc},
    // Flamingo: the long legs and the S-shaped neck.
    {Plan::Bird, Ears::None, Snout::Hooked, Tail::None, kLongLegs | kLongNeck},
    // Whale: the bulk, the flukes and the spout; dolphin: the beak and the dorsal fin.
    {Plan::Swimmer, Ears::None, Snout::Short, Tail::Fluke, kSpout, 1.1},
    {Plan::Swimmer, Ears::None, Snout::Rostrum, Tail::Fluke, kDorsalFin},
    // Sea otter: floating on its back.
    {Plan::Floater, Ears::Side, Snout::Muzzle, Tail::Long, kWhiskers},
    // Seal: lying, head up, with whiskers.
    {Plan::Seal, Ears::None, Snout::Muzzle, Tail::None, kWhiskers},
    // Penguin: the white front.
    {Plan::Penguin, Ears::None, Snout::Beak, Tail::None, kWhiteFront},
    // Polar bear: the white bulk, standing, lying, sitting and posing.
    {Plan::Standing, Ears::Round, Snout::Muzzle, Tail::Stub, 0, 1.1},
    {Plan::Lying, Ears::Round, Snout::Muzzle, Tail::Stub, 0, 1.1},
    {Plan::Sitting, Ears::Round, Snout::Muzzle, Tail::None, 0, 1.05},
    {Plan::Sitting, Ears::Round, Snout::Muzzle, Tail::None, kRaisedPaw, 1.05},
}};

constexpr Rgb kPinkSkin = Hex(0xF2C7B0);
constexpr Rgb kLight = p::kFurCream;

using K = Kind;
constexpr std::array<std::array<Animal, kPerArea>, kAreas> kAnimals{{
    {{
        {K::Horse, p::kFurBrown, kLight},
        {K::Horse, p::kFurGray, kLight},
        {K::Horse, p::kFurDarkBrown, p::kFurOcher},
        {K::Horse, p::kFurOcher, kLight},
        {K::Unicorn, p::kFurWhite, p::kFurCream, kRare},
        {K::Elephant, p::kFurGray, p::kFurLightGray},
        {K::Elephant, p::kFurLightGray, p::kFurWhite},
        {K::Elephant, p::kFurOcher, kLight},
        {K::Elephant, p::kFurDarkGray, p::kFurGray},
        {K::Elephant, p::kStone, p::kStone, kRare | kStatue},
        {K::Rabbit, p::kFurOrange, kLight},
        {K::Rabbit, p::kFurBrown, kLight},
        {K::Rabbit, p::kFurGray, kLight},
        {K::Rabbit, p::kFurDarkGray, p::kFurLightGray},
        {K::Rabbit, p::kFurWhite, p::kFurCream, kRare},
        {K::Kangaroo, p::kFurOrange, kLight},
        {K::Kangaroo, p::kFurGray, kLight},
        {K::Kangaroo, p::kFurDarkBrown, p::kFurOcher},
        {K::Kangaroo, p::kFurOrange, kLight, kPair},  // the second orange one carries a joey
        {K::Kangaroo, p::kFurCream, p::kFurWhite, kRare},
        {K::Koala, p::kFurGray, p::kFurWhite},
        {K::Koala, p::kFurGray, p::kFurWhite, kPair},
        {K::Koala, p::kFurBrown, kLight},
        {K::Koala, p::kFurDarkGray, p::kFurLightGray},
        {K::Koala, p::kFurCream, p::kFurWhite, kRare},
    }},
    {{
        {K::Lion, p::kFurOcher, kLight},
        {K::Lioness, p::kFurOcher, kLight},
        {K::Lion, p::kFurDarkOcher, p::kFurOcher},
        {K::Lioness, p::kFurDarkOcher, p::kFurOcher},
        {K::Lion, p::kFurWhite, p::kFurCream, kRare},
        {K::Bear, p::kFurBrown, p::kFurOcher},
        {K::Bear, p::kFurGray, p::kFurLightGray},
        {K::Bear, p::kFurDarkGray, p::kFurGray},
        {K::Bear, p::kFurDarkBrown, p::kFurBrown},
        {K::Bear, p::kFurYellow, p::kFurCream, kRare},
        {K::Fox, p::kFurGray, p::kFurWhite},
        {K::Fox, p::kFurOcher, p::kFurGray},
        {K::Fox, p::kFurYellow, p::kFurWhite},
        {K::Fox, p::kFurOcher, p::kFurWhite},
        {K::Fox, p::kFurWhite, p::kFurLightGray, kRare},
        {K::Owl, p::kFurGray, p::kFurLightGray},
        {K::Owl, p::kFurOcher, p::kFurCream},
        {K::Owl, p::kFurBrown, p::kFurOcher},
        {K::Owl, p::kFurBlack, p::kFurWhite},
        {K::Owl, p::kFurWhite, p::kFurCream, kRare},
        {K::Wolf, p::kFurGray, p::kFurLightGray},
        {K::Wolf, p::kFurGray, p::kFurOcher},
        {K::Wolf, p::kFurDarkGray, p::kFurGray},
        {K::Wolf, p::kFurWhite, p::kFurLightGray},
        {K::Wolf, p::kFurBlack, p::kFurDarkGray, kRare},
    }},
    {{
        {K::Squirrel, p::kFurBrown, kLight},
        {K::Squirrel, p::kFurOcher, kLight},
        {K::Squirrel, p::kFurDarkBrown, p::kFurOcher},
        {K::Squirrel, p::kFurGray, p::kFurWhite},
        {K::Squirrel, p::kFurWhite, p::kFurCream, kRare},
        {K::Swan, p::kFurWhite, p::kBill},
        {K::Swan, p::kFurBlack, p::kFeatherRed},
        {K::Duck, p::kFurBrown, p::kBill},
        {K::Duckling, p::kChick, p::kBill},
        {K::Goose, p::kFurLightGray, p::kBill, kRare},
        {K::Chicken, p::kFurWhite, p::kBill},
        {K::Chicken, p::kFurOrange, p::kBill},
        {K::Chicken, p::kFurBlack, p::kBill},
        {K::Chick, p::kChick, p::kBill},
        {K::Chicken, p::kGold, p::kBill, kRare},
        {K::Monkey, p::kFurOrange, kPinkSkin},
        {K::Monkey, p::kFurDarkBrown, kPinkSkin},
        {K::Monkey, p::kFurRedBrown, kPinkSkin},
        {K::Monkey, p::kFurOcher, kPinkSkin},
        {K::Monkey, p::kFurWhite, kPinkSkin, kRare},
        {K::Flamingo, p::kFeatherPink, p::kFurBlack},
        {K::Flamingo, p::kFeatherPalePink, p::kFurBlack},
        {K::Flamingo, p::kFeatherRed, p::kFurBlack},
        {K::Flamingo, p::kFurOrange, p::kFurBlack},
        {K::Flamingo, p::kFurWhite, p::kGoldDeep, kRare},
    }},
    {{
        {K::Whale, p::kWhale, p::kFurLightGray},
        {K::Dolphin, p::kFurDarkGray, p::kFurLightGray},
        {K::Dolphin, p::kFurBlack, p::kFurWhite},
        {K::Dolphin, p::kFurGray, p::kFurWhite},
        {K::Dolphin, p::kFeatherPalePink, p::kFurWhite, kRare},
        {K::SeaOtter, p::kFurGray, p::kFurLightGray},
        {K::SeaOtter, p::kFurBrown, p::kFurOcher},
        {K::SeaOtter, p::kFurOcher, kLight},
        {K::SeaOtter, p::kFurBrown, p::kFurOcher, kPair},
        {K::SeaOtter, p::kFurCream, p::kFurWhite, kRare},
        {K::Seal, p::kFurGray, p::kFurLightGray},
        {K::Seal, p::kFurDarkGray, p::kFurGray},
        {K::Seal, p::kFurBrown, p::kFurOcher},
        {K::Seal, p::kFurWhite, p::kFurLightGray},
        {K::Seal, p::kFurLightGray, p::kFurWhite, kRare},
        {K::Penguin, p::kFurBlack, p::kFurWhite},
        {K::Penguin, p::kFurGray, p::kFurWhite},
        {K::Penguin, p::kFurDarkGray, p::kFurWhite},
        {K::Penguin, p::kFurDarkBrown, p::kFurWhite},
        {K::Penguin, p::kFurBlack, p::kGold, kRare},
        {K::PolarBearLying, p::kFurWhite, p::kFurCream},
        {K::PolarBearSitting, p::kFurWhite, p::kFurCream},
        {K::PolarBearWaving, p::kFurWhite, p::kFurCream},
        {K::PolarBear, p::kFurWhite, p::kFurCream},
        {K::PolarBear, p::kFurWhite, p::kFurCream, kRare},
    }},
}};

}  // namespace

const Species& SpeciesOf(Kind kind) {
    return kSpecies[static_cast<std::size_t>(kind)];
}

const Animal* AnimalAt(int stg, int nam) {
    if (stg < 0 || stg >= kAreas || nam < 0 || nam >= kPerArea) return nullptr;
    return &kAnimals[static_cast<std::size_t>(stg)][static_cast<std::size_t>(nam)];
}

}  // namespace art::animals
