#pragma once

namespace scenes {

struct ZooScene;

// Canvas orders of the service panels: the settings panel over the zoo's own panels, the review
// panel over the settings panel (which opens it), the news and banner panels beside them.
inline constexpr int kZooSettingsOrder = 24;
inline constexpr int kZooReviewOrder = 26;
inline constexpr int kZooNewsOrder = 25;

// The settings and credits panel with its language picker and the version label, opened by the main
// menu; the share button on the main page.
void BuildZooSettingsPart(ZooScene& zoo);
// The having-fun question and the review panel ("Review_Manager").
void BuildZooReviewPart(ZooScene& zoo);
// The news button and panel, and the own-company banner panel.
void BuildZooNewsPart(ZooScene& zoo);

}  // namespace scenes
