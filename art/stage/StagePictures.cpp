/*
 * Turns a requested picture's name into a figure or a place: each figure's painter picks its look
 * and, where there is a choice, builds a ChibiPose from the parts of the name for PaintChibi.
 * Register is the way in, tying each name or prefix to its painter; the backgrounds, rope, truck
 * and road go to the painters declared in Places.h. The figures' painters keep no state between
 * calls, so the same name gives the same pose each time.
 */
#include "art/stage/StagePictures.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

#include "art/Brush.h"
#include "art/Framing.h"
#include "art/stage/Chibi.h"
#include "art/stage/Places.h"
#include "engine/render/PicturePainters.h"

namespace art::stage {

namespace {

constexpr ChibiLook kPlayer{palette::kParka, true, false, false};
constexpr ChibiLook kSeller{palette::kSellerCoat, false, true, false};
constexpr ChibiLook kGirl{palette::kGirlCoat, false, false, true};

// The player's poses, by the stage's pose number.
struct PlayerRow {
    // Searched for, not used as an index: there is no 9, so the row for 10 stands at index 9 and
    // the two differ from there on.
    int ugoki;
    ChibiPose pose;
    bool facingLeft;
};
constexpr std::array<PlayerRow, 14> kPlayerPoses{{
    {0, {Arms::Drill, Face::Shock, 0, -0.12, Prop::Sparks, true}, false},    // blocked
    {1, {Arms::Down, Face::Smile, 0, 0.0, Prop::None, true}, false},         // standing
    {2, {Arms::Drill, Face::Strain, 0, 0.08, Prop::None, true}, true},       // drilling left
    {3, {Arms::Drill, Face::Strain, 0, 0.08, Prop::None, true}, false},      // drilling right
    {4, {Arms::DrillDown, Face::Strain, 0, 0.0, Prop::None, true}, false},   // drilling down
    {5, {Arms::Down, Face::Smile, 1, 0.06, Prop::None, true}, true},         // walking left
    {6, {Arms::Down, Face::Smile, 1, 0.06, Prop::None, true}, false},        // walking right
    {7, {Arms::Throw, Face::Smile, 0, -0.05, Prop::Lasso, false}, false},    // throwing the rope
    {8, {Arms::Pull, Face::Strain, 0, -0.16, Prop::Rope, false}, false},     // pulling up
    {10, {Arms::Eat, Face::Joy, 0, 0.0, Prop::RiceBall, false}, false},      // eating
    {11, {Arms::Slump, Face::Dizzy, 0, 0.0, Prop::Sweat, true}, false},      // exhausted
    {12, {Arms::Cheer, Face::Joy, 0, 0.0, Prop::Sparkles, false}, false},    // treasure found
    {13, {Arms::Shrug, Face::Worry, 0, 0.0, Prop::Question, false}, false},  // no rope
    {14, {Arms::Wave, Face::Smile, 0, 0.0, Prop::None, true}, true},         // leaving
}};

const PlayerRow& PlayerPose(int ugoki) {
    for (const PlayerRow& row : kPlayerPoses)
        if (row.ugoki == ugoki) return row;
    // An unlisted number, such as 9 or 20, gives the standing pose. This counts on standing
    // staying second in the table, so a row put in front of it would change the fallback.
    return kPlayerPoses[1];
}

// "Player/<pose>/<frame>": a second frame shakes the drill or swaps the stepping legs.
void PaintPlayer(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 120);
    const PlayerRow& row = PlayerPose(LeadingNumber(NamePart(request.name, 1), 1));
    ChibiPose pose = row.pose;
    if (LeadingNumber(NamePart(request.name, 2), 0) == 1) {
        // Step 1 becomes -1 for the two walking poses. Poses without a step or a drill come out
        // the same in both frames.
        if (pose.step != 0) pose.step = -pose.step;
        if (pose.arms == Arms::Drill || pose.arms == Arms::DrillDown) {
            // Drilling sideways goes from a lean of 0.08 to 0.13, and the blocked pose from -0.12
            // to -0.07; the latter has sparks in both frames.
            pose.lean += 0.05;
            pose.prop = Prop::Sparks;
        }
    }
    PaintChibi(brush, kPlayer, pose, row.facingLeft);
}

// The sellers by picture name: "Uriko_<what>[_In|_Out]", walking in from the left, out again,
// or holding out a rope or a rice ball.
void PaintSeller(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 120);
    const std::string_view name = NamePart(request.name, 0);
    const bool rope = name.starts_with("Uriko_Nawa");
    const bool in = name.ends_with("_In");
    const bool out = name.ends_with("_Out");
    // Walking in or out replaces the arms, step and lean below but keeps the prop, so
    // Uriko_Nawa_Out still has the rope coil.
    ChibiPose pose{Arms::Offer, Face::Smile, 0, 0.0, rope ? Prop::RopeCoil : Prop::RiceBall, false};
    if (in || out) {
        pose.arms = Arms::Down;
        pose.step = 1;
        pose.lean = 0.06;
    }
    PaintChibi(brush, kSeller, pose, out);
}

// The result screen's player: waiting, glad of a find, empty-handed at the end, or cheering.
void PaintResultPlayer(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 120);
    const std::string_view name = NamePart(request.name, 0);
    // Result_Nothing has no branch below and keeps this pose.
    ChibiPose pose{Arms::Down, Face::Smile, 0, 0.0, Prop::None, true};
    if (name == "Result_Found")
        pose = {Arms::Wave, Face::Joy, 0, 0.0, Prop::None, true};
    else if (name == "Result_End_Nothing")
        pose = {Arms::Down, Face::Sad, 0, 0.0, Prop::Sweat, true};
    else if (name == "Result_End_Found")
        pose = {Arms::Cheer, Face::Joy, 0, 0.0, Prop::Sparkles, false};
    PaintChibi(brush, kPlayer, pose);
}

void PaintGirlPortrait(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    PaintChibiPortrait(brush, kGirl, Face::Smile);
}

}  // namespace

void Register(engine::PicturePainters& painters) {
    painters.Register("Player/", Framed(PaintPlayer));
    for (const char* seller : {"Uriko_Nawa", "Uriko_Nawa_In", "Uriko_Nawa_Out", "Uriko_Onigiri",
                               "Uriko_Onigiri_In", "Uriko_Onigiri_Out"}) {
        painters.Register(seller, PaintSeller);
        // The painter looks only at the first part of the name, so both forms draw alike.
        painters.Register(std::string(seller) + "/", PaintSeller);
    }
    for (const char* result :
         {"Result_Nothing/", "Result_Found/", "Result_End_Nothing/", "Result_End_Found/"})
        painters.Register(result, PaintResultPlayer);
    painters.Register("Haikei/", PaintBackground);
    painters.Register("Nawa_Top/", PaintRope);
    // Eight types of five pieces make forty prefixes, from Nawa3_0/ to Nawa10_4/, all for the one
    // rope painter.
    for (int type = 3; type <= 10; ++type)
        for (int piece = 0; piece < 5; ++piece)
            painters.Register(fmt::format("Nawa{}_{}/", type, piece), PaintRope);
    painters.Register("Nawa_Icon/", PaintRopeIcon);
    painters.Register("Torakku/", PaintTruck);
    painters.Register("Result_Road", PaintRoad);
    // The girl, until the story's own cast draws her.
    painters.Register("Chara_Kanojyo", PaintGirlPortrait);
}

}  // namespace art::stage
