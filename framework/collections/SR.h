#pragma once

namespace com::quenby::loomcraft {

// The collections' error texts. Each text is its own name so that a failure reads the same in a log,
// a test and a crash report, whatever language the game runs in.
struct SR {
    static constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
    static constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
    static constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
    static constexpr const char* Argument_InvalidArrayType = "Argument_InvalidArrayType";
    static constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
    static constexpr const char* Arg_RankMultiDimNotSupported = "Arg_RankMultiDimNotSupported";
    static constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
    static constexpr const char* Arg_NonZeroLowerBound = "Arg_NonZeroLowerBound";
    static constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
    static constexpr const char* Arg_WrongType = "Arg_WrongType";
    static constexpr const char* ArgumentOutOfRange_NeedNonNegNum = "ArgumentOutOfRange_NeedNonNegNum";
    static constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
    static constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
};

}  // namespace com::quenby::loomcraft
