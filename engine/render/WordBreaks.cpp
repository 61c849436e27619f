#include "engine/render/WordBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Made once: opening the breaker loads its dictionary.
icu::BreakIterator* ThaiBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
        if (U_FAILURE(status)) {
            Log::Warning("Text: no Thai word breaker; Thai lines break between letters");
            made.reset();
        }
        return made;
    }();
    return breaker.get();
}

struct TextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

}  // namespace

std::vector<std::size_t> WordBreaks::Thai(std::string_view utf8) {
    std::vector<std::size_t> breaks;
    icu::BreakIterator* breaker = ThaiBreaker();
    if (!breaker || utf8.empty()) return breaks;
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-8 text gives boundaries as byte offsets directly.
    std::unique_ptr<UText, TextCloser> text(
        utext_openUTF8(nullptr, utf8.data(), static_cast<std::int64_t>(utf8.size()), &status));
    if (U_FAILURE(status)) return breaks;
    breaker->setText(text.get(), status);
    if (U_FAILURE(status)) return breaks;
    for (std::int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
        if (at > 0 && static_cast<std::size_t>(at) < utf8.size())
            breaks.push_back(static_cast<std::size_t>(at));
    }
    // The breaker keeps a pointer to the text; leave it on an empty one.
    breaker->setText(icu::UnicodeString());
    return breaks;
}

}  // namespace engine
