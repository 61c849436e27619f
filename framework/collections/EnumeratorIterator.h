#pragma once

#include <utility>

namespace com::quenby::loomcraft {

// The end of a range-for over an enumerator.
struct EnumeratorEnd {};

// Lets a range-for walk a collection through its enumerator, so that every step makes the enumerator's
// change test: a loop over a collection that the loop body modifies fails at the next step.
template <typename TEnumerator>
class EnumeratorIterator {
  public:
    explicit EnumeratorIterator(TEnumerator enumerator) : enumerator_(std::move(enumerator)) {
        more_ = enumerator_.MoveNext();
    }

    decltype(auto) operator*() const { return enumerator_.Current(); }

    EnumeratorIterator& operator++() {
        more_ = enumerator_.MoveNext();
        return *this;
    }

    bool operator==(EnumeratorEnd) const { return !more_; }

  private:
    TEnumerator enumerator_;
    bool more_ = false;
};

}  // namespace com::quenby::loomcraft
