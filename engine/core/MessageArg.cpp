/*
 * Names are picked by variant index, so their order must match MessageArg's alternatives.
 */
#include "engine/core/MessageArg.h"

namespace engine {

std::string_view MessageArgTypeName(const MessageArg& arg) {
    constexpr std::string_view names[] = {"nothing", "bool", "int", "float", "string", "int array", "object"};
    return names[arg.index()];
}

}  // namespace engine
