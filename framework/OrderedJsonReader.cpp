#include "framework/OrderedJsonReader.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace com::quenby::loomcraft {
namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<const std::string, Json>>;

// ordered_map is a vector of members: appending past its duplicate check keeps a long object linear.
Members& MembersOf(Json& object) {
    return static_cast<Members&>(object.get_ref<Json::object_t&>());
}

// Builds the document without recursion. An object's members are gathered under names that can be
// moved: growing ordered_map's own vector would copy every earlier member (its names are const), and
// copying a deep member recurses once a level.
class OrderedDomBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit OrderedDomBuilder(Json& root) : root_(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override {
        OpenValue& object = open_.back();
        Members& members = MembersOf(*object.value);
        members.reserve(object.staged.size());
        for (auto& [name, value] : object.staged)
            members.emplace_back(std::move(name), std::move(value));
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        throw Json::parse_error::create(101, position, error.what(), nullptr);
    }

    bool TooDeep() const { return tooDeep_; }

  private:
    using Staged = std::vector<std::pair<std::string, Json>>;
    struct OpenValue {
        Json* value;
        Staged staged;                                         // objects only, until they close
        std::unordered_map<std::string, std::size_t> members;  // name -> place in staged
    };
    // A deeper open list grows by moving, never by copying what it holds.
    static_assert(std::is_nothrow_move_constructible_v<OpenValue>);

    template <class Value>
    bool Put(Value&& value) {
        Place(Json(std::forward<Value>(value)));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() >= kMaxJsonDepth) {
            tooDeep_ = true;
            return false;
        }
        Json* value = Place(std::move(container));
        open_.push_back({value, {}, {}});
        return true;
    }

    // Where a new value goes: the root, the end of the open array, or the open object's member. An
    // array or a staged list only grows while none of its values is open, so the pointer stays good.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        OpenValue& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        const auto [slot, added] = parent.members.try_emplace(key_, parent.staged.size());
        if (!added) {
            parent.staged[slot->second].second = std::move(value);
            return &parent.staged[slot->second].second;
        }
        parent.staged.emplace_back(std::move(key_), std::move(value));
        return &parent.staged.back().second;
    }

    Json& root_;
    std::vector<OpenValue> open_;
    std::string key_;
    bool tooDeep_ = false;
};

}  // namespace

// The value must already be an object: get_ref throws a type_error on a null one instead of
// converting it.
void AppendNewMember(nlohmann::ordered_json& object, std::string name, nlohmann::ordered_json value) {
    MembersOf(object).emplace_back(std::move(name), std::move(value));
}

nlohmann::ordered_json ReadOrderedJson(std::string_view text) {
    Json root;
    OrderedDomBuilder builder(root);
    if (!Json::sax_parse(text, &builder) && builder.TooDeep()) {
        throw Json::parse_error::create(
            101, 0, fmt::format("values are nested deeper than {} levels", kMaxJsonDepth), nullptr);
    }
    return root;
}

}  // namespace com::quenby::loomcraft
