#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed calls of bound methods, due in scaled time, fired in due order (then request order).
class InvokeScheduler {
  public:
    static InvokeScheduler& Get();

    void Add(Component& owner, std::string_view name, float seconds, float repeatRate);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner) const;
    bool IsInvoking(const Component& owner, std::string_view name) const;
    void RunDue();
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        int id = 0;
        Ref<Component> owner;            // null once the owner is destroyed
        const Component* key = nullptr;  // the owner, only ever compared
        std::string name;
        double due = 0.0;
        float repeatRate = 0.0f;  // 0: once
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
