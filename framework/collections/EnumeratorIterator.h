#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace com::quenby::loomcraft {

// Lets a range-for walk a collection through its enumerator, so that every step makes the enumerator's
// change test: a loop over a collection that the loop body modifies fails at the next step.
template <typename TEnumerator>
class EnumeratorIterator {
  public:
    using value_type = std::remove_cvref_t<decltype(std::declval<const TEnumerator&>().Current())>;
    using difference_type = std::ptrdiff_t;

    struct Sentinel {};

    explicit EnumeratorIterator(TEnumerator enumerator) : enumerator_(std::move(enumerator)) {
        more_ = enumerator_.MoveNext();
    }

    decltype(auto) operator*() const { return enumerator_.Current(); }

    EnumeratorIterator& operator++() {
        more_ = enumerator_.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }

    bool operator==(Sentinel) const { return !more_; }

  private:
    TEnumerator enumerator_;
    bool more_ = false;
};

}  // namespace com::quenby::loomcraft
