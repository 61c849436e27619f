#pragma once

namespace scenes {

struct ZooScene;

// The pages of the map: page 0's main menu, and an area's five pens (world pens and animals, feed
// boxes and signboards on its UI page).
void BuildZooMenuPart(ZooScene& zoo);
void BuildZooPenPart(ZooScene& zoo, int stg);

// The away-income popup and the income engine that fills it.
void BuildZooRiekiPart(ZooScene& zoo);

}  // namespace scenes
