/*
 * Passes the Kihon edition flag to Keeps; false destroys the object.
 */
#include "foundation/Orvane_Onoff_Mangaer.h"

#include "engine/core/GameObject.h"
#include "foundation/Kihon.h"

void Orvane_Onoff_Mangaer::Start() {
    if (!Keeps(My_Date_Constants::Kihon::Orvane)) engine::GameObject::Destroy(gameObject());
}
