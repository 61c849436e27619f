#include "art/Pictures.h"

#include "art/animals/AnimalPictures.h"
#include "art/ice/IcePictures.h"
#include "art/items/ItemPictures.h"
#include "art/people/PeoplePictures.h"
#include "art/places/PlacePictures.h"
#include "art/stage/StagePictures.h"
#include "art/ui/UiPictures.h"
#include "art/story/StoryPictures.h"
#include "engine/render/PicturePainters.h"

namespace art {

void RegisterPictures() {
    // Painters live for the process; registering them again would only throw the painted pictures away.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::PicturePainters& painters = engine::PicturePainters::Get();
    ice::Register(painters);
    items::Register(painters);
    stage::Register(painters);
    animals::Register(painters);
    places::Register(painters);
    ui::Register(painters);
    // After the stage, whose stand-in portrait of the girl the cast's own replaces.
    people::Register(painters);
    story::Register(painters);
}

}  // namespace art
