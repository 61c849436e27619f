/*
 * The function-local static adds ResetForTests to the engine's reset hooks just once.
 */
#include "foundation/Stage_Date.h"

#include "engine/core/Engine.h"

namespace My_Date_Constants {

bool Stage_Date::ForgetRunOnReset() {
    static const bool hook = (engine::Engine::AddResetHook(&ResetForTests), true);
    return hook;
}

}  // namespace My_Date_Constants
