#pragma once

#include <span>
#include <string_view>

#include "art/Palette.h"

// The game's cast as data: who each person is in a few strokes (age, hair, clothes, headwear and
// one prop), so that one painter draws them all and each reads apart from the others.
namespace art::people {

enum class Age { Child, Teen, Adult, Elder };
enum class Hair { Short, Spiky, Bob, Long, Ponytail, Twintails, Bun, Bald };
enum class Outfit {
    Plain,
    Suit,
    Sailor,
    School,
    Stripes,
    Guard,
    Apron,
    LabCoat,
    Overalls,
    Dress,
    Costume,
    Hoodie
};
enum class Hat { None, Santa, Cap, ChefHat, Antlers, Beanie, GuardCap, Ribbon, Headband };
enum class Prop {
    None,
    Briefcase,
    Umbrella,
    Crepe,
    Cane,
    GiftSack,
    BallAndChain,
    Flashlight,
    SwimRing,
    Donut,
    EyePatch,
    RedNose,
    Ladle,
    Ball,
    BrokenHeart,
    Phone,
    Camera,
    Book,
    Flower,
    Bouquet,
    ShoppingBag,
    Chips,
    Bucket,
    Clipboard,
    Cup,
    Flask,
    Ring
};

struct Person {
    std::string_view key;  // the name's part that picks this row ("Entyo", "Kyugo7")
    Age age = Age::Adult;
    Hair hair = Hair::Short;
    Rgb hairColour = palette::kHair;
    Outfit outfit = Outfit::Plain;
    Rgb clothes = palette::kParka;
    Rgb accent = palette::kWhite;  // a tie, a collar's scarf, a stripe
    Hat hat = Hat::None;
    Prop prop = Prop::None;
    bool beard = false;
    bool glasses = false;
    bool blush = true;
};

// Everyone but the player (who is the stage's figure): the director, the girl, the five
// researchers, the assistant, the sales visitor, the keeper and the 21 rescued people.
std::span<const Person> Cast();
// The row of `key`, or the director where no row has it.
const Person& Find(std::string_view key);
// The rescued person of a rescue number (0 to 20; 20 is the girl); numbers outside are clamped.
const Person& Rescued(int number);
inline constexpr int kRescued = 21;
inline constexpr int kResearchers = 5;

}  // namespace art::people
