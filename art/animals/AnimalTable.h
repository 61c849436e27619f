#pragma once

#include "art/Palette.h"

// The zoo's animals as data: what makes each species read (its body plan and two or three
// features), and each animal of an area in the colour its name gives it.
namespace art::animals {

// How the body stands: on four legs, sitting up, as a bird, in the water.
enum class Plan { Standing, Lying, Sitting, Bird, Owl, Penguin, Swimmer, Floater, Seal };
enum class Ears { None, Pointed, Round, Long, Side, Big };
enum class Snout { Short, Long, Muzzle, Trunk, Bill, Beak, Hooked, Rostrum };
enum class Tail { None, Stub, Tuft, Bushy, Thick, Feathers, Fluke, Long };

// Features that one or two species carry.
enum Mark : unsigned {
    kMane = 1u << 0,       // the lion's ring of fur
    kNeckMane = 1u << 1,   // the horse's mane down its neck
    kHorn = 1u << 2,       // the unicorn's
    kPouch = 1u << 3,      // the kangaroo's
    kBigNose = 1u << 4,    // the koala's
    kComb = 1u << 5,       // the chicken's comb and wattle
    kEyeDiscs = 1u << 6,   // the owl's
    kFaceDisc = 1u << 7,   // the monkey's
    kLongLegs = 1u << 8,   // the flamingo's
    kLongNeck = 1u << 9,   // the swan's and the flamingo's
    kWhiskers = 1u << 10,  // seal and sea otter
    kWhiteFront = 1u << 11,
    kEarTufts = 1u << 12,  // the owl's
    kWhiteTip = 1u << 13,  // the fox's tail
    kDorsalFin = 1u << 14,
    kSpout = 1u << 15,
    kTusks = 1u << 16,
    kMidNeck = 1u << 17,  // the goose's
    kRaisedPaw = 1u << 18,
};

struct Species {
    Plan plan;
    Ears ears;
    Snout snout;
    Tail tail;
    unsigned marks = 0;
    double size = 1.0;  // the chick and the duckling are small, the whale and the elephant large
};

enum class Kind {
    Horse,
    Unicorn,
    Elephant,
    Rabbit,
    Kangaroo,
    Koala,
    Lion,
    Lioness,
    Bear,
    Fox,
    Owl,
    Wolf,
    Squirrel,
    Swan,
    Duck,
    Duckling,
    Goose,
    Chicken,
    Chick,
    Monkey,
    Flamingo,
    Whale,
    Dolphin,
    SeaOtter,
    Seal,
    Penguin,
    PolarBear,
    PolarBearLying,
    PolarBearSitting,
    PolarBearWaving,
    Count
};

// How a variant differs beyond its colours.
enum Variant : unsigned {
    kRare = 1u << 0,    // a gold sparkle and a soft aura
    kStatue = 1u << 1,  // carved stone on a plinth
    kPair = 1u << 2,    // a parent with its child
};

struct Animal {
    Kind kind;
    Rgb fur;
    Rgb accent;  // belly, muzzle, front or second colour
    unsigned variant = 0;
};

inline constexpr int kAreas = 4;
inline constexpr int kPerArea = 25;

const Species& SpeciesOf(Kind kind);
// The animal of an area by its number; null outside the table.
const Animal* AnimalAt(int stg, int nam);

}  // namespace art::animals
