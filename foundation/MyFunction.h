#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small helpers the screens share: the stage generator's shuffles, the number and time texts the
// counters display, list copies and a few diagnostics.
class MyFunction {
  public:
    MyFunction() = delete;

    // Length random pair swaps in place; both indices are drawn independently, so a swap may
    // leave the array as it was.
    static std::span<int> ShuffleIntAry(std::span<int> ary);
    static std::vector<int>& ShuffleIntList(std::vector<int>& ary);

    // 1234567 -> "1,234,567"; fewer than four characters come back unchanged. A negative number
    // keeps its sign in front of the grouped digits.
    static std::string Comma(int n);
    // name, then zeros up to n characters for nam, then nam: ("Zoo", 3, 7) -> "Zoo007".
    static std::string SuujiZero(std::string_view name, int n, int nam);
    // {seconds, minutes, hours}; a negative count reads as 0 (a countdown that has run out).
    static std::array<int, 3> TimeSecond(int nam);
    // The same three numbers, each at least two digits: {"05", "02", "01"}; the hours grow beyond
    // two digits for a long count.
    static std::array<std::string, 3> TimeSecond_Text(std::int64_t nam);

    static std::vector<int> ListCopyInt(const std::vector<int>& list);
    static std::vector<float> ListCopyFloat(const std::vector<float>& list);
    static std::vector<std::string> ListCopyString(const std::vector<std::string>& list);

    // Build the text of the elements, each followed by ","; kept for a debugger to look at.
    static std::string DebugInt(std::span<const int> ary);
    static std::string DebugBool(std::span<const bool> ary);
    static std::string DebugListInt(const std::vector<int>& list);
    static std::string DebugListFloat(const std::vector<float>& list);
};
