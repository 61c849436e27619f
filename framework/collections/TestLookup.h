#pragma once

#include <cstdint>
#include <string>

#include "framework/collections/SerializableLookup.h"

namespace com::quenby::loomcraft {

// String keys, 32-bit values: the concrete lookup that fixes the types for storage.
class TestLookup : public SerializableLookup<std::string, std::int32_t> {
  public:
    TestLookup() = default;
    explicit TestLookup(Stored stored) : SerializableLookup(std::move(stored)) {}
};

}  // namespace com::quenby::loomcraft
