/*
 * Leaves the choice between copies to MyDontDestroy, keyed by the tag.
 */
#include "foundation/CanvasMask.h"

#include "foundation/MyDontDestroy.h"

void CanvasMask::Start() {
    MyDontDestroy::KeepFirstTagged(gameObject(), kTag);
}
