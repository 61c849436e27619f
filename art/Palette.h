#pragma once

#include <array>
#include <cstdint>

// The one palette of the game's pictures and interface: a cool, wintry world with warm accents
// that mean "good". Painters and scene builders take their colours from here.
namespace art {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

constexpr Rgb Hex(std::uint32_t rrggbb, double alpha = 1.0) {
    return {static_cast<double>((rrggbb >> 16) & 0xffu) / 255.0,
            static_cast<double>((rrggbb >> 8) & 0xffu) / 255.0, static_cast<double>(rrggbb & 0xffu) / 255.0,
            alpha};
}

constexpr Rgb Mix(Rgb from, Rgb to, double amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}
constexpr Rgb WithAlpha(Rgb colour, double alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

namespace palette {
// The outline of every shape: a dark, slightly warm ink, never black.
inline constexpr Rgb kInk = Hex(0x2E2A3A);
inline constexpr Rgb kWhite = Hex(0xFFFFFF);
inline constexpr Rgb kSnow = Hex(0xF7FBFF);
inline constexpr Rgb kNight = Hex(0x1F2A44);
// Ice, lightest to deepest.
inline constexpr Rgb kIceLight = Hex(0xBFE9FF);
inline constexpr Rgb kIce = Hex(0x8FD3F4);
inline constexpr Rgb kIceDeep = Hex(0x4A8FC8);
inline constexpr Rgb kIceStone = Hex(0x7C8DA6);
// The harder kinds: bluer and deeper, step by step.
inline constexpr Rgb kIceHard = Hex(0x6FB8EC);
inline constexpr Rgb kIceHarder = Hex(0x4F92DA);
inline constexpr Rgb kIceHardest = Hex(0x3360A8);
inline constexpr Rgb kIceAbyss = Hex(0x243E7A);
inline constexpr Rgb kFrost = Hex(0xE8F7FF);
// Unbreakable ice: grey-blue stone, with iron rivets and lock.
inline constexpr Rgb kStoneDeep = Hex(0x55627A);
inline constexpr Rgb kIron = Hex(0x9AA6B8);
// Warm accents.
inline constexpr Rgb kGold = Hex(0xFFC93C);
inline constexpr Rgb kGoldDeep = Hex(0xD8902A);
inline constexpr Rgb kRice = Hex(0xFCFBF4);
inline constexpr Rgb kSeaweed = Hex(0x2F4A3A);
inline constexpr Rgb kWood = Hex(0xB07A48);
inline constexpr Rgb kWoodDeep = Hex(0x7A4E2C);
inline constexpr Rgb kFur = Hex(0x9A6B4A);
inline constexpr Rgb kSkin = Hex(0xF6D4B4);
inline constexpr Rgb kBlush = Hex(0xF59AA8);
inline constexpr Rgb kHighlight = Hex(0xFFE066);  // the tutorial's highlight
inline constexpr Rgb kGood = Hex(0x5CC36A);
inline constexpr Rgb kAlert = Hex(0xE8554E);
inline constexpr Rgb kShadow = Hex(0x1F2A44, 0.28);
// A frozen animal's tint by kind, in turn, so that neighbouring kinds differ.
inline constexpr std::array<Rgb, 6> kAnimalTints{Hex(0xC8785A), Hex(0x6FA85C), Hex(0xC8A040),
                                                 Hex(0x9A66B8), Hex(0x3E9C9C), Hex(0xC86A94)};
// The rescue capsule: a warm pod with a glass window and a green life light.
inline constexpr Rgb kPod = Hex(0xFF9F5A);
inline constexpr Rgb kPodDeep = Hex(0xC8643A);
inline constexpr Rgb kGlass = Hex(0xD6F3FF, 0.85);
inline constexpr Rgb kLifeLight = Hex(0x78FFA0);
// Each exploration area's own light, from the first to the fourth: the sky from its top to the
// horizon, the far snow hills, and the cave wall down the shaft.
struct AreaColours {
    Rgb skyTop;
    Rgb skyLow;
    Rgb hills;
    Rgb cave;
};
inline constexpr std::array<AreaColours, 4> kAreas{{
    {Hex(0x6FB6F0), Hex(0xD8F0FF), Hex(0xEAF6FF), Hex(0x2A4466)},  // a clear winter morning
    {Hex(0x3E8FA8), Hex(0xBDEBDF), Hex(0xD9F2EC), Hex(0x1F4650)},  // a green-grey afternoon
    {Hex(0x5A5AB4), Hex(0xF2C6D8), Hex(0xE4DCF4), Hex(0x2E2A58)},  // a violet dusk
    {Hex(0x141C44), Hex(0x3A4C8C), Hex(0x8EA2D0), Hex(0x161C3A)},  // a night with the aurora
}};
inline constexpr Rgb kAurora = Hex(0x7CF2C0, 0.55);
inline constexpr Rgb kTruck = Hex(0x4FA3E0);
inline constexpr Rgb kTyre = Hex(0x2E2A3A);
inline constexpr Rgb kRoad = Hex(0x6A6F80);

// People of the stage: the player's parka, the seller's coat, the girl's coat, and what they wear.
inline constexpr Rgb kParka = Hex(0xF0674A);
inline constexpr Rgb kSellerCoat = Hex(0x5BAF7A);
inline constexpr Rgb kGirlCoat = Hex(0xF5A3C0);
inline constexpr Rgb kTrousers = Hex(0x3A4A6E);
inline constexpr Rgb kBoot = Hex(0x4A3428);
inline constexpr Rgb kHair = Hex(0x4A2E22);
inline constexpr Rgb kSteel = Hex(0xB8C4D4);
inline constexpr Rgb kRope = Hex(0xC8955A);
inline constexpr Rgb kSack = Hex(0xC89A62);
inline constexpr Rgb kString = Hex(0x8A5A34);
// Fur, feather and hide, by the colour names the animals carry.
inline constexpr Rgb kFurBrown = Hex(0x9A6B4A);
inline constexpr Rgb kFurDarkBrown = Hex(0x5E4030);
inline constexpr Rgb kFurRedBrown = Hex(0xA5533A);
inline constexpr Rgb kFurOcher = Hex(0xD9A35A);
inline constexpr Rgb kFurDarkOcher = Hex(0xB07A38);
inline constexpr Rgb kFurYellow = Hex(0xF2D25C);
inline constexpr Rgb kFurOrange = Hex(0xEE9245);
inline constexpr Rgb kFurGray = Hex(0x9AA0A8);
inline constexpr Rgb kFurLightGray = Hex(0xC9CDD3);
inline constexpr Rgb kFurDarkGray = Hex(0x5C616B);
inline constexpr Rgb kFurBlack = Hex(0x3A3844);
inline constexpr Rgb kFurWhite = Hex(0xF4F1EA);
inline constexpr Rgb kFurCream = Hex(0xF6E7C8);
inline constexpr Rgb kFeatherPink = Hex(0xF28BA8);
inline constexpr Rgb kFeatherPalePink = Hex(0xF8C3D0);
inline constexpr Rgb kFeatherRed = Hex(0xE0524C);
inline constexpr Rgb kChick = Hex(0xFFE06A);
inline constexpr Rgb kBill = Hex(0xF2A23C);
inline constexpr Rgb kWhale = Hex(0x5A7FA8);
inline constexpr Rgb kStone = Hex(0xA9A59C);
inline constexpr Rgb kWater = Hex(0x6FB7E0);
inline constexpr Rgb kLeaf = Hex(0x6FAE5A);
// Metals of the trophies.
inline constexpr Rgb kBronze = Hex(0xC98A52);
inline constexpr Rgb kSilver = Hex(0xCBD3DC);
// The laboratory: a capsule's clear window, steel, the office's bricks.
inline constexpr Rgb kCapsuleGlass = Hex(0xDDF4FF, 0.2);
inline constexpr Rgb kSteelDeep = Hex(0x6E8196);
inline constexpr Rgb kBrick = Hex(0xC86F52);
// The interface: button faces by what they do (go ahead, a good deal, a calm choice, a quiet
// "no"), what a control looks like when it cannot be used, cards and the counters' plates.
inline constexpr Rgb kButtonGo = Hex(0xFF9F3C);
inline constexpr Rgb kButtonGood = Hex(0x4CB85C);
inline constexpr Rgb kButtonCalm = Hex(0x4A9EDB);
inline constexpr Rgb kButtonQuiet = Hex(0x8A97B0);
inline constexpr Rgb kUnavailable = Hex(0xB4B8C0);
inline constexpr Rgb kUnavailableInk = Hex(0x6E7380);
inline constexpr Rgb kCard = Hex(0xFFF8EA);
inline constexpr Rgb kCardCool = Hex(0xEAF6FF);
inline constexpr Rgb kCardInk = Hex(0x3A3244);
inline constexpr Rgb kCardFrame = Hex(0xB07A48);
inline constexpr Rgb kPlate = Hex(0x1F2A44, 0.78);
inline constexpr Rgb kDimming = Hex(0x141A2C, 0.55);
// The cast: hair and clothes of the people of the zoo, the laboratory and the rescue list.
inline constexpr Rgb kHairBlack = Hex(0x2E2A36);
inline constexpr Rgb kHairChestnut = Hex(0x8A5232);
inline constexpr Rgb kHairBlond = Hex(0xE8C060);
inline constexpr Rgb kHairAuburn = Hex(0xA8502E);
inline constexpr Rgb kHairGrey = Hex(0xC4C6CE);
inline constexpr Rgb kHairWhite = Hex(0xF2F2F4);
inline constexpr Rgb kNavy = Hex(0x2F3F6E);
inline constexpr Rgb kSuitGrey = Hex(0x5A6070);
inline constexpr Rgb kSanta = Hex(0xD8343C);
inline constexpr Rgb kGuardBlue = Hex(0x34527A);
inline constexpr Rgb kLabCoat = Hex(0xF4F6FA);
inline constexpr Rgb kOveralls = Hex(0x4E8A5A);
inline constexpr Rgb kCapYellow = Hex(0xF2C84A);
inline constexpr Rgb kPlum = Hex(0x9A78B8);
inline constexpr Rgb kSkyBlue = Hex(0x7CC4F0);
inline constexpr Rgb kIcing = Hex(0xF4A6C0);
inline constexpr Rgb kLavender = Hex(0xA8A8E0);
inline constexpr Rgb kMagenta = Hex(0xC8509A);
inline constexpr Rgb kMoss = Hex(0x5A9A68);
inline constexpr Rgb kRose = Hex(0xF490AC);
inline constexpr Rgb kRoyal = Hex(0x4A70C8);
inline constexpr Rgb kRust = Hex(0xB06048);
inline constexpr Rgb kMustard = Hex(0xE6B85A);
inline constexpr Rgb kTieRed = Hex(0xD8403C);
inline constexpr Rgb kTweed = Hex(0x8A6A4A);
inline constexpr Rgb kMouth = Hex(0xC0404A);
// The story's rooms and memories: a dim laboratory, torchlight, a night sky, a warm dusk.
inline constexpr Rgb kRoomWall = Hex(0x3A4460);
inline constexpr Rgb kRoomFloor = Hex(0x565F78);
inline constexpr Rgb kFlame = Hex(0xFF9A3C);
inline constexpr Rgb kFlameCore = Hex(0xFFE27A);
inline constexpr Rgb kDusk = Hex(0xF0A070);
inline constexpr Rgb kDuskDeep = Hex(0xB05A78);
inline constexpr Rgb kStar = Hex(0xFFF4C0);
inline constexpr Rgb kPhoto = Hex(0xFBF7EE);
}  // namespace palette

}  // namespace art
