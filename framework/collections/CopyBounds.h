#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/collections/ArgumentException.h"
#include "framework/collections/ArgumentOutOfRangeException.h"
#include "framework/collections/SR.h"

namespace com::quenby::loomcraft {

// The tests every copy of a collection into an array makes before it writes anything.
struct CopyBounds {
    static void Check(std::size_t length, std::int32_t index, std::int32_t count) {
        if (index < 0 || static_cast<std::size_t>(index) > length) {
            throw ArgumentOutOfRangeException("index", index, SR::ArgumentOutOfRange_Index);
        }
        if (length - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
            throw ArgumentException(SR::Arg_ArrayPlusOffTooSmall);
        }
    }
};

}  // namespace com::quenby::loomcraft
