#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/MessageArg.h"

namespace engine {

class Component;

namespace detail {

void LogWrongArgument(const Component& self, std::string_view name, std::string_view expected,
                      const MessageArg& got);

template <class A>
constexpr bool kMessageType =
    std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
    std::is_same_v<A, std::string> || std::is_same_v<A, std::vector<int>> || std::is_same_v<A, GameObject*>;

}  // namespace detail

// Calls one bound method on a component with a message's argument.
using MethodInvoker = std::function<void(Component& self, std::string_view name, const MessageArg& arg)>;

// A method without parameters takes any message: the argument is dropped, as callers expect. A method
// with one gets it when the message carries that type; otherwise it is logged and not called.
template <class C>
MethodInvoker MakeMethodInvoker(void (C::*method)()) {
    return
        [method](Component& self, std::string_view, const MessageArg&) { (static_cast<C&>(self).*method)(); };
}

template <class C, class A>
MethodInvoker MakeMethodInvoker(void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(detail::kMessageType<Arg>,
                  "A message carries bool, int, float, std::string, std::vector<int> or GameObject*");
    return [method](Component& self, std::string_view name, const MessageArg& arg) {
        if (const Arg* value = std::get_if<Arg>(&arg)) {
            (static_cast<C&>(self).*method)(*value);
            return;
        }
        detail::LogWrongArgument(self, name, MessageArgTypeName(MessageArg(std::in_place_type<Arg>)), arg);
    };
}

// The methods a component class answers by name, made once for the class before its first component
// wakes, so that a builder wiring a button to a name the class lacks hears of it at once:
//
//     static void Methods(engine::MethodTable<Ice>& table) {
//         table.Bind("Message_Break", &Ice::Message_Break);
//     }
class MethodTableBase {
  public:
    const MethodInvoker* Find(std::string_view name) const {
        for (const Method& m : methods_) {
            if (m.name == name) return &m.invoke;
        }
        return nullptr;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // A reference the scene must set: checked when the scene's build ends, so that a forgotten wire is
    // reported where it was forgotten instead of leaving a feature dead.
    struct Requirement {
        std::string field;
        std::function<bool(const Component&)> isSet;
    };
    const std::vector<Requirement>& requirements() const { return requirements_; }

  protected:
    template <class B>
    void AddAll(const MethodTableBase& other) {
        for (const Method& m : other.methods_)
            Add(m.name, m.invoke);
        for (const Requirement& r : other.requirements_)
            requirements_.push_back(r);
    }
    void Add(std::string name, MethodInvoker invoke) {
        for (Method& m : methods_) {
            if (m.name == name) {
                m.invoke = std::move(invoke);
                return;
            }
        }
        methods_.push_back(Method{std::move(name), std::move(invoke)});
    }

  private:
    struct Method {
        std::string name;
        MethodInvoker invoke;
    };
    std::vector<Method> methods_;

  protected:
    std::vector<Requirement> requirements_;
};

namespace detail {
template <class T>
bool IsSet(const T& value) {
    if constexpr (requires { value.get(); }) {
        return value.get() != nullptr;
    } else if constexpr (std::is_pointer_v<T>) {
        return value != nullptr;
    } else {
        // A list of references: set when it holds at least one and every one is set.
        if (value.empty()) return false;
        for (const auto& each : value) {
            if (!IsSet(each)) return false;
        }
        return true;
    }
}
}  // namespace detail

template <class C>
const MethodTableBase* MethodTableOf();

template <class C>
class MethodTable : public MethodTableBase {
  public:
    // A subclass's table starts from its base's: table.Inherit<Base>() before its own names.
    template <class B>
    requires std::is_base_of_v<B, C>
    void Inherit() {
        if (const MethodTableBase* base = MethodTableOf<B>()) AddAll<B>(*base);
    }
    template <class B>
    requires std::is_base_of_v<B, C>
    void Bind(std::string name, void (B::*method)()) { Add(std::move(name), MakeMethodInvoker(method)); }
    template <class B, class A>
    requires std::is_base_of_v<B, C>
    void Bind(std::string name, void (B::*method)(A)) { Add(std::move(name), MakeMethodInvoker(method)); }
    // table.Require("_canvas_Scroll", &Tutorial_Btn_Manager::_canvas_Scroll): a reference (a Ref, a
    // pointer, or a list of them) that the scene builder must set.
    template <class B, class F>
    requires std::is_base_of_v<B, C>
    void Require(std::string field, F B::*member) {
        requirements_.push_back({std::move(field), [member](const Component& self) {
                                     return detail::IsSet(static_cast<const C&>(self).*member);
                                 }});
    }
};

template <class C>
concept HasMethodTable = requires(MethodTable<C>& table) {
    C::Methods(table);
};

namespace detail {
// The class whose Methods a class sees (its own, or a base's it inherits unchanged).
template <class B>
B* TableClassOf(void (*)(MethodTable<B>&));
}  // namespace detail

// The class's table (or the table of the base whose Methods it inherits), or null for a class that
// answers no names.
template <class C>
const MethodTableBase* MethodTableOf() {
    if constexpr (HasMethodTable<C>) {
        static const MethodTable<C> table = [] {
            MethodTable<C> made;
            C::Methods(made);
            return made;
        }();
        return &table;
    } else if constexpr (requires { detail::TableClassOf(&C::Methods); }) {
        using Base = std::remove_pointer_t<decltype(detail::TableClassOf(&C::Methods))>;
        if constexpr (std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>) {
            return MethodTableOf<Base>();
        } else {
            return nullptr;
        }
    } else {
        return nullptr;
    }
}

}  // namespace engine
