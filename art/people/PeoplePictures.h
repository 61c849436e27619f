#pragma once

#include <string>
#include <string_view>

namespace engine {
class PicturePainters;
}

// The cast's pictures: "Person/<key>[/<pose>]" a standing figure (poses "Wave", "Rest", "Work",
// "Sleep", moods "Joy", "Sad"), "Face/<key>[/<mood>]" a portrait, keys as in PeopleTable ("Entyo",
// "Kanojyo", "Kyugo7", "Kenkyu3"; "Player" is the stage's figure), and the message boxes' portraits
// by the names the scenes give them.
namespace art::people {

void Register(engine::PicturePainters& painters);

std::string FigureName(std::string_view key, std::string_view pose = {});
std::string FaceName(std::string_view key, std::string_view mood = {});
// A rescued person by rescue number: "Person/Kyugo7", "Face/Kyugo7".
std::string RescuedFigureName(int number);
std::string RescuedFaceName(int number);
// The rescue list's unknown person: a shadow with a question mark.
inline constexpr std::string_view kUnknownFace = "Face/Unknown";

}  // namespace art::people
