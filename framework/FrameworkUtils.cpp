#include "framework/FrameworkUtils.h"

namespace com::quenby::loomcraft {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view FrameworkUtils::StripByteOrderMarks(std::string_view text) {
    while (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    while (text.ends_with(kByteOrderMark))
        text.remove_suffix(kByteOrderMark.size());
    return text;
}

}  // namespace com::quenby::loomcraft
