#pragma once

namespace com::quenby::loomcraft {

// One pair of a dictionary, as enumerations and copies hand it out.
template <typename TKey, typename TValue>
struct KeyValuePair {
    TKey Key{};
    TValue Value{};

    bool operator==(const KeyValuePair&) const = default;
};

}  // namespace com::quenby::loomcraft
