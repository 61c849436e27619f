#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// What GameObject's templates need of the engine's registry (World, internal to the core): the
// frame's lists a component may be on, and the live components of a type.
namespace detail {

inline constexpr std::uint8_t kStartList = 1;
inline constexpr std::uint8_t kUpdateList = 2;
inline constexpr std::uint8_t kLateUpdateList = 4;
inline constexpr std::uint8_t kFixedUpdateList = 8;

// A type's id in the registry, and its components on live objects in object then component order.
int RegisterComponentType(bool (*matches)(const Component&));
const std::vector<Component*>& ComponentsOfType(int id);

template <class T>
const std::vector<Component*>& ComponentsOf() {
    static const int id = RegisterComponentType([](const Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&c) != nullptr;
        }
    });
    return ComponentsOfType(id);
}

}  // namespace detail
}  // namespace engine
