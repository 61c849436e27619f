/*
 * Helpers without state of their own: they shuffle in place, write numbers and times as text, copy
 * lists and join them into one line. Most public functions are thin wrappers around the templates
 * and the digit grouping at the top.
 */
#include "foundation/MyFunction.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

namespace {

template <typename Container>
void ShufflePairs(Container& ary) {
    const int length = static_cast<int>(ary.size());
    // Makes as many random swaps as there are elements; a swap may pick the same place twice and
    // change nothing. An empty container never reaches Range.
    for (int i = 0; i < length; ++i) {
        const int a = engine::Random::Range(0, length);
        const int b = engine::Random::Range(0, length);
        std::swap(ary[static_cast<std::size_t>(a)], ary[static_cast<std::size_t>(b)]);
    }
}

template <typename Range>
std::string JoinWithCommas(const Range& items) {
    std::string text;
    for (const auto& item : items) {
        // The last item gets its comma too: 1, 2, 3 gives "1,2,3,", and an empty range gives an
        // empty text.
        text += fmt::format("{},", item);
    }
    return text;
}

std::string GroupDigits(const std::string& digits) {
    const std::size_t length = digits.size();
    if (length < 4) return digits;
    // The digits left over in front of the full groups of three: "1234567" gives a head of "1",
    // then "234" and "567". For "123456" the head is empty, and the check in the loop prevents a
    // leading comma.
    const std::size_t head = length % 3;
    std::string text = digits.substr(0, head);
    for (std::size_t at = head; at < length; at += 3) {
        if (!text.empty()) text += ',';
        text += digits.substr(at, 3);
    }
    return text;
}

}  // namespace

std::span<int> MyFunction::ShuffleIntAry(std::span<int> ary) {
    ShufflePairs(ary);
    return ary;
}

std::vector<int>& MyFunction::ShuffleIntList(std::vector<int>& ary) {
    ShufflePairs(ary);
    return ary;
}

std::string MyFunction::Comma(int n) {
    // Only bare digits may be grouped: with its sign, "-123" would count as four characters and
    // come out as "-,123".
    if (n >= 0) return GroupDigits(std::to_string(n));
    // Through long long so that the smallest int has a magnitude to print.
    return "-" + GroupDigits(std::to_string(-static_cast<long long>(n)));
}

std::string MyFunction::SuujiZero(std::string_view name, int n, int nam) {
    const std::string number = std::to_string(nam);
    // n is the least width of the number, not the count of zeros: n = 3 turns 7 into "007" and
    // leaves 1234 uncut.
    const int zeros = n - static_cast<int>(number.size());
    std::string text(name);
    if (zeros > 0) text.append(static_cast<std::size_t>(zeros), '0');
    return text + number;
}

std::array<int, 3> MyFunction::TimeSecond(int nam) {
    if (nam < 0) nam = 0;
    // Seconds come first, then minutes, then hours: 3725 gives 5, 2, 1.
    return {nam % 60, (nam % 3600) / 60, nam / 3600};
}

std::array<std::string, 3> MyFunction::TimeSecond_Text(std::int64_t nam) {
    if (nam < 0) nam = 0;
    // The hours of a long count do not fit an int; the rest of the hour always does.
    const std::array<int, 3> parts = TimeSecond(static_cast<int>(nam % 3600));
    // The hours come from the full count, since the part passed to TimeSecond is below one hour.
    // Two digits are the minimum: 360000 seconds give "00", "00", "100".
    return {fmt::format("{:02}", parts[0]), fmt::format("{:02}", parts[1]), fmt::format("{:02}", nam / 3600)};
}

std::vector<int> MyFunction::ListCopyInt(const std::vector<int>& list) {
    return list;
}

std::vector<float> MyFunction::ListCopyFloat(const std::vector<float>& list) {
    return list;
}

std::vector<std::string> MyFunction::ListCopyString(const std::vector<std::string>& list) {
    return list;
}

std::string MyFunction::DebugInt(std::span<const int> ary) {
    return JoinWithCommas(ary);
}

std::string MyFunction::DebugBool(std::span<const bool> ary) {
    return JoinWithCommas(ary);
}

std::string MyFunction::DebugListInt(const std::vector<int>& list) {
    return JoinWithCommas(list);
}

std::string MyFunction::DebugListFloat(const std::vector<float>& list) {
    return JoinWithCommas(list);
}
