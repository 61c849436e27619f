#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace com::quenby::loomcraft {

// One typed pool of the preference store. Keys that differ only in letter case are one key, and the
// key keeps the form in which it was first stored. Entries stay in the order they were first stored,
// so the same content always serialises to the same bytes; an index by the upper-cased key finds
// them, so loading a store of many keys takes time in proportion to their number.
template <class Entry>
class XPrefsPool {
  public:
    using Item = std::pair<std::string, Entry>;

    Entry* Find(std::string_view key) {
        const auto found = mIndex.find(Folded(key));
        return found == mIndex.end() ? nullptr : &mItems[found->second].second;
    }
    const Entry* Find(std::string_view key) const { return const_cast<XPrefsPool*>(this)->Find(key); }

    // Replaces the entry of an existing key (the key keeping its first form) or adds one.
    void Put(std::string_view key, Entry entry) {
        const auto [slot, added] = mIndex.try_emplace(Folded(key), mItems.size());
        if (!added) {
            mItems[slot->second].second = std::move(entry);
            return;
        }
        mItems.emplace_back(std::string(key), std::move(entry));
    }

    bool Remove(std::string_view key) {
        const auto found = mIndex.find(Folded(key));
        if (found == mIndex.end()) return false;
        const std::size_t removed = found->second;
        mIndex.erase(found);
        mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [folded, index] : mIndex) {
            if (index > removed) --index;
        }
        return true;
    }

    void Clear() {
        mItems.clear();
        mIndex.clear();
    }
    bool Empty() const { return mItems.empty(); }
    const std::vector<Item>& Items() const { return mItems; }

  private:
    static std::string Folded(std::string_view key) {
        std::string folded(key);
        for (char& c : folded)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return folded;
    }

    std::vector<Item> mItems;
    std::unordered_map<std::string, std::size_t> mIndex;  // upper-cased key -> place in mItems
};

}  // namespace com::quenby::loomcraft
