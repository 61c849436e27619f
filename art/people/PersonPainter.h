#pragma once

#include "art/Brush.h"
#include "art/people/PeopleTable.h"

namespace art::people {

// What a figure does: stands, waves, rests with a cup, writes on a clipboard, or sleeps (eyes
// shut, as in a capsule).
enum class Pose { Stand, Wave, Rest, Work, Sleep };
enum class Mood { Smile, Joy, Sad };

// A person standing in a design box of 100 x 120 at the current origin, feet at its bottom: big
// head, short body, what the row wears and holds.
void PaintPerson(Brush& brush, const Person& person, Pose pose = Pose::Stand, Mood mood = Mood::Smile);
// Head and shoulders filling a design box of 100 x 100.
void PaintPortrait(Brush& brush, const Person& person, Mood mood = Mood::Smile, bool asleep = false);

// Rescued person `number` (0 to 20) asleep, head and shoulders in a design box of 100 x 100: what a
// rescue capsule's window shows. The same as the picture "Face/Kyugo<number>/Sleep".
void PaintSleepingRescued(Brush& brush, int number);

}  // namespace art::people
