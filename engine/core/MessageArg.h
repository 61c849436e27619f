#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// What a message by method name may carry: nothing, bool, int, float, text, int array or an object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, std::vector<int>, GameObject*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Readable name of the alternative a message carries, for log lines.
std::string_view MessageArgTypeName(const MessageArg& arg);

}  // namespace engine
