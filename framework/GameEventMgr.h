#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "framework/OnEvent.h"
#include "framework/Singleton.h"
#include "framework/TEventLayer.h"

namespace com::quenby::loomcraft {

// The framework's synchronous event bus: Send runs every callback filed under (key, layer) at once,
// on the caller's thread, in subscription order. Main thread only; only its creation is locked.
class GameEventMgr : public Singleton<GameEventMgr> {
  public:
    using LayerEnum = TEventLayer::LayerEnum;

    // The callbacks of one combined key. A callback may unsubscribe itself (or others) while the
    // list is being fired; callbacks added meanwhile run in the same walk.
    class ListenerWrap {
      public:
        bool Add(const OnEvent& fun);
        void Remove(const OnEvent& fun);
        bool Fire(int key, const EventParams& param);

      private:
        struct Entry {
            OnEvent fun;
            bool removed = false;
        };
        std::vector<Entry>::iterator FindLive(const OnEvent& fun);

        std::optional<std::vector<Entry>> mEventList;
        int mFiring = 0;
    };

    template <class T>
    bool Subscribe(T key, OnEvent fun, LayerEnum layer) {
        return SubscribeKey(ToInt(key), KeyText(key), fun, layer);
    }
    template <class T>
    void Unsubscribe(T key, OnEvent fun, LayerEnum layer) {
        UnsubscribeKey(ToInt(key), fun, layer);
    }
    template <class T>
    bool Send(T key, LayerEnum layer, const EventParams& param = {}) {
        return SendKey(ToInt(key), KeyText(key), layer, param);
    }

    // Drops the layer's own keys only: the next layer's key 0 sits right past the range and stays.
    void CleanUp(LayerEnum layer);
    void CleanUpAll();
    void InitModule() {}

  private:
    friend class SingletonCreator;
    GameEventMgr();

    template <class T>
    static std::int64_t ToInt(T key) {
        return static_cast<std::int64_t>(key);
    }
    template <class T>
    static std::string KeyText(T key) {
        if constexpr (requires { ToString(key); }) {
            const auto name = ToString(key);
            if (!std::empty(name)) return std::string(name);
        }
        if constexpr (std::is_enum_v<T>) {
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(key));
        } else {
            return fmt::format("{}", key);
        }
    }

    bool SubscribeKey(std::int64_t key, const std::string& keyText, const OnEvent& fun, LayerEnum layer);
    void UnsubscribeKey(std::int64_t key, const OnEvent& fun, LayerEnum layer);
    bool SendKey(std::int64_t key, const std::string& keyText, LayerEnum layer, const EventParams& param);
    // A key outside 0 .. maxEventCount - 1 would land in a neighbouring layer's range.
    static bool InLayerRange(std::int64_t key);
    static std::int32_t CombinedKey(std::int64_t key, LayerEnum layer);

    std::unordered_map<std::int32_t, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace com::quenby::loomcraft
