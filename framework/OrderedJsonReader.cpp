/*
 * Builds an ordered_json tree from the parser's events instead of leaving the inserts to the
 * library. ReadOrderedJson gives the text to sax_parse, which calls the builder's handlers in text
 * order. Scalars go through Put; containers are placed empty and then pushed on a stack, and Place
 * puts each value into whatever is on top. A hash map per open object finds repeated names, so
 * members can be appended straight to the underlying vector.
 */
#include "framework/OrderedJsonReader.h"

#include <string>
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
    bool start_object(std::size_t) override {
        Json* object = Place(Json::object());
        open_.push_back({object, {}});
        return true;
    }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Json* array = Place(Json::array());
        open_.push_back({array, {}});
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Throwing is what ends a failed parse. The other handlers all return true, so
        // ReadOrderedJson can ignore the result of sax_parse.
        throw Json::parse_error::create(101, position, error.what(), nullptr);
    }

  private:
    // The raw pointer holds while its level is open: a container grows only while it is on top of
    // the stack, when no deeper level points into its storage.
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> members;  // name -> place, objects only
    };

    template <class Value>
    bool Put(Value&& value) {
        Place(Json(std::forward<Value>(value)));
        return true;
    }

    // Where a new value goes: the root, the end of the open array, or the open object's member.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        Members& members = MembersOf(*parent.value);
        // For {"a":1,"b":2,"a":3} the places are 0 and 1; the second "a" finds 0, so 3 overwrites
        // 1 and the order stays a, b. try_emplace copies key_, which leaves it intact for the move
        // below.
        const auto [slot, added] = parent.members.try_emplace(key_, members.size());
        if (!added) {
            members[slot->second].second = std::move(value);
            return &members[slot->second].second;
        }
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    Json& root_;
    std::vector<Open> open_;
    std::string key_;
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
    Json::sax_parse(text, &builder);
    return root;
}

}  // namespace com::quenby::loomcraft
