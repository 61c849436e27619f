#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace com::quenby::loomcraft {

// One typed pool of the preference store. Keys that differ only in letter case are one key, and the
// key keeps the form in which it was first stored. Entries stay in the order they were first stored,
// so the same content always serialises to the same bytes.
template <class Entry>
class XPrefsPool {
  public:
    using Item = std::pair<std::string, Entry>;

    Entry* Find(std::string_view key) {
        auto found = Locate(key);
        return found == mItems.end() ? nullptr : &found->second;
    }
    const Entry* Find(std::string_view key) const { return const_cast<XPrefsPool*>(this)->Find(key); }

    // Replaces the entry of an existing key (the key keeping its first form) or adds one.
    void Put(std::string_view key, Entry entry) {
        if (Entry* existing = Find(key)) {
            *existing = std::move(entry);
            return;
        }
        mItems.emplace_back(std::string(key), std::move(entry));
    }

    bool Remove(std::string_view key) {
        auto found = Locate(key);
        if (found == mItems.end()) return false;
        mItems.erase(found);
        return true;
    }

    void Clear() { mItems.clear(); }
    bool Empty() const { return mItems.empty(); }
    const std::vector<Item>& Items() const { return mItems; }

    static bool SameKey(std::string_view a, std::string_view b) {
        return std::ranges::equal(
            a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
    }

  private:
    typename std::vector<Item>::iterator Locate(std::string_view key) {
        return std::ranges::find_if(mItems, [&](const Item& item) { return SameKey(item.first, key); });
    }

    std::vector<Item> mItems;
};

}  // namespace com::quenby::loomcraft
