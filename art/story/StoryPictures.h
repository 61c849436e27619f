#pragma once

namespace engine {
class PicturePainters;
}

// The story's pictures: "Story/<chapter>" (0 to 11) the chapters' memories, the opening's room
// ("Opning/Wall", "Opning/Capsule", "Opning/Lid", "Opning/Taimatu"), the ending's photos
// ("Syashin/<mark>"), the message boxes' notice and congratulation marks, and the window's icon
// ("Icon").
namespace art::story {

inline constexpr int kChapters = 12;

void Register(engine::PicturePainters& painters);

}  // namespace art::story
