/*
 * Turns picture names into drawings of the cast. Register ties names to painters; a painter either
 * splits the requested name into a key and a word or carries a fixed person with it. The key picks
 * a row of the people table, and the word becomes a pose or a mood for the person painter.
 * "Player" has no row there and goes to the stage's chibi instead. FigureName and FaceName build
 * the same names that PaintFigure and PaintFaceNamed take apart, so the two sides must change
 * together.
 */
#include "art/people/PeoplePictures.h"

#include <fmt/format.h>

#include <numbers>
#include <string>
#include <tuple>

#include "art/Brush.h"
#include "art/items/ItemShapes.h"
#include "art/people/PersonPainter.h"
#include "art/stage/Chibi.h"
#include "engine/render/PicturePainters.h"

namespace art::people {

using namespace palette;

namespace {

// The player as the stage draws it: the hooded parka with goggles.
constexpr stage::ChibiLook kPlayer{kParka, true, false, false};

// Words that are no pose, the empty one included, give Stand. PaintFigure hands the same word to
// MoodNamed, and the two share no words: "Person/Entyo/Joy" stands and is glad,
// "Person/Entyo/Wave" waves and smiles. One name can therefore not ask for both a pose and a mood.
Pose PoseNamed(std::string_view word) {
    if (word == "Wave") return Pose::Wave;
    if (word == "Rest") return Pose::Rest;
    if (word == "Work") return Pose::Work;
    if (word == "Sleep") return Pose::Sleep;
    return Pose::Stand;
}

Mood MoodNamed(std::string_view word) {
    if (word == "Joy") return Mood::Joy;
    if (word == "Sad") return Mood::Sad;
    return Mood::Smile;
}

// "Person/<key>[/<pose or mood>]"
void PaintFigure(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 120);
    const std::string_view key = NamePart(request.name, 1);
    const std::string_view word = NamePart(request.name, 2);
    // This test must come before Find, which would answer the unknown key "Player" with the
    // director.
    if (key == "Player") {
        stage::ChibiPose pose{};
        pose.drill = true;
        // The player answers to these three words only; any other, such as "Rest", leaves the
        // default pose with the drill.
        if (word == "Wave") pose.arms = stage::Arms::Wave;
        if (word == "Joy") pose.face = stage::Face::Joy;
        if (word == "Sad") pose.face = stage::Face::Sad;
        stage::PaintChibi(brush, kPlayer, pose);
        return;
    }
    PaintPerson(brush, Find(key), PoseNamed(word), MoodNamed(word));
}

void PaintFace(Brush& brush, std::string_view key, std::string_view word) {
    if (key == "Player") {
        // The player's portrait knows two faces, so "Sad" also ends as a smile here, unlike in the
        // standing figure.
        stage::PaintChibiPortrait(brush, kPlayer, word == "Joy" ? stage::Face::Joy : stage::Face::Smile);
        return;
    }
    // "Sleep" is no mood: MoodNamed turns it into Smile, and the separate flag closes the eyes.
    PaintPortrait(brush, Find(key), MoodNamed(word), word == "Sleep");
}

// "Face/<key>[/<mood>]"
void PaintFaceNamed(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    PaintFace(brush, NamePart(request.name, 1), NamePart(request.name, 2));
}

void PaintUnknown(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    cairo_t* cr = brush.cairo();
    // Shoulders and head go into one path and are painted as a single silhouette. The shoulders
    // reach y 108, past the box's lower edge at 100, so that the figure looks cut off by the
    // frame.
    brush.RoundedRect(18, 64, 64, 44, 22);
    brush.AddEllipse(50, 42, 24, 24);
    brush.Blob(kFurLightGray, 0.2);
    cairo_new_path(cr);
    // With y pointing down, this arc runs from the left over the top and round to the lower right,
    // near (55, 42). The line then leads back to (50, 50), which makes the hook of the question
    // mark; its dot follows as a circle.
    cairo_arc(cr, 50, 36, 8, std::numbers::pi * 1.1, std::numbers::pi * 2.3);
    cairo_line_to(cr, 50, 50);
    brush.InkedStroke(kWhite, 5);
    brush.Circle(50, 58, 3);
    brush.Fill(kWhite);
    brush.Outline(0.6);
}

// A message box's portrait of one person, whatever colour or mark its old name carried.
engine::Painter Portrait(std::string key, std::string mood = {}) {
    // The strings are captured by value because the painter is kept and runs long after this call.
    // It never reads the request's name, so trailing name parts change nothing in the picture.
    return [key, mood](const engine::PaintRequest& request) {
        Brush brush(request);
        brush.Design(100, 100);
        PaintFace(brush, key, mood);
    };
}

// The ending's question: the girl, glad, with the ring's sparkle.
void PaintEnding(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    PaintPortrait(brush, Find("Kanojyo"), Mood::Joy);
    items::PaintGlint(brush, 16, 22, 7);
    items::PaintGlint(brush, 86, 30, 5);
}

// What a researcher keeps beside them: a flask ("Lab/Flask", bubbling in "Lab/Flask_Bubbling")
// or a notebook ("Lab/Note").
void PaintResearchTool(const engine::PaintRequest& request) {
    Brush brush(request);
    brush.Design(100, 100);
    const std::string_view tool = NamePart(request.name, 1);
    if (tool == "Note") {
        brush.RoundedRect(24, 18, 52, 66, 6);
        brush.Body(kRoyal, 0.2);
        brush.RoundedRect(32, 26, 40, 50, 3);
        brush.Fill(kWhite);
        cairo_new_path(brush.cairo());
        // Gives four lines, at y 36, 45, 54 and 63; 72 is already excluded.
        for (double y = 36; y < 72; y += 9) {
            cairo_move_to(brush.cairo(), 38, y);
            cairo_line_to(brush.cairo(), 66, y);
        }
        brush.Outline(0.5, kIceStone);
        return;
    }
    const bool bubbling = tool == "Flask_Bubbling";
    // The neck reaches down to y 44 and the bulb begins at y 36, so the bulb, painted second,
    // hides the joint.
    brush.RoundedRect(42, 14, 16, 30, 4);
    brush.Body(WithAlpha(kGlass, 0.9), 0.1);
    brush.Circle(50, 62, 26);
    brush.Fill(WithAlpha(bubbling ? kLifeLight : kGood, 0.9));
    brush.Outline();
    brush.Highlight(40, 52, 7, 7, 0.7);
    if (bubbling)
        for (const auto& [x, y, r] : {std::tuple{46.0, 12.0, 5.0}, {58.0, 4.0, 3.5}, {40.0, 0.0, 2.5}}) {
            // Lowered by 4, the smallest bubble sits at y 4 with radius 2.5 and stays inside the
            // box.
            brush.Circle(x, y + 4, r);
            brush.Fill(WithAlpha(kLifeLight, 0.7));
            brush.Outline(0.5);
        }
}

}  // namespace

// An empty pose adds no trailing slash. A mood word fits here as well: "Entyo" with "Sad" gives
// "Person/Entyo/Sad".
std::string FigureName(std::string_view key, std::string_view pose) {
    return pose.empty() ? fmt::format("Person/{}", key) : fmt::format("Person/{}/{}", key, pose);
}

std::string FaceName(std::string_view key, std::string_view mood) {
    return mood.empty() ? fmt::format("Face/{}", key) : fmt::format("Face/{}/{}", key, mood);
}

// The name takes the key of the table's row rather than the number itself, so a number out of
// range yields the name of the nearest end of the list.
std::string RescuedFigureName(int number) {
    return FigureName(Rescued(number).key);
}

std::string RescuedFaceName(int number) {
    return FaceName(Rescued(number).key);
}

void Register(engine::PicturePainters& painters) {
    painters.Register("Person/", PaintFigure);
    painters.Register("Face/", PaintFaceNamed);
    // This name also begins with "Face/", whose painter would look up "Unknown" as a person and
    // draw the director, so it needs its own entry.
    painters.Register(std::string(kUnknownFace), PaintUnknown);
    // The message boxes' portraits, by the names the screens give them: the story's, the stage's
    // (whose names carry a colour and a mark) and the zoo's.
    const std::pair<const char*, engine::Painter> portraits[] = {
        {"Chara_Entyo", Portrait("Entyo")},     {"Chara_Entyo_Egao", Portrait("Entyo", "Joy")},
        {"Chara_Kanojyo", Portrait("Kanojyo")}, {"Chara_Hakase", Portrait("Entyo")},
        {"Chara_Jyosyu", Portrait("Jyosyu")},   {"Chara_Kyugo", Portrait("Kyugo1", "Joy")},
        {"Chara/Director", Portrait("Entyo")},  {"Chara/Assistant", Portrait("Jyosyu")},
        {"Chara/Player", Portrait("Player")},   {"Chara/Professor", Portrait("Hakase")},
        {"Chara/Keeper", Portrait("Siiku")},    {"Chara/Salesman", Portrait("Eigyo")},
        {"Chara/Girl", Portrait("Kanojyo")},
    };
    for (const auto& [name, painter] : portraits) {
        painters.Register(name, painter);
        painters.Register(std::string(name) + "/", painter);
    }
    // The stage's rescued people, as its trucks carry them off: "Kyugo_<n>" and "Kyugo/<n>/<colour>/<mark>".
    for (int number = 0; number < kRescued; ++number) {
        // The number is captured by value, since the loop variable is gone when the painter runs.
        const engine::Painter rescued = [number](const engine::PaintRequest& request) {
            Brush brush(request);
            brush.Design(100, 120);
            PaintPerson(brush, Rescued(number));
        };
        painters.Register(fmt::format("Kyugo_{}", number), rescued);
        // The closing slash keeps the numbers apart: "Kyugo/1/" is no prefix of "Kyugo/12/". The
        // same holds below for "Lab/Flask/" and "Lab/Flask_Bubbling/".
        painters.Register(fmt::format("Kyugo/{}/", number), rescued);
    }
    painters.Register("Lab/Flask/", PaintResearchTool);
    painters.Register("Lab/Flask_Bubbling/", PaintResearchTool);
    painters.Register("Lab/Note/", PaintResearchTool);
    painters.Register("Chara_Ending", PaintEnding);
    painters.Register("Chara/Ending/", PaintEnding);
}

}  // namespace art::people
