#pragma once

// Debian builds its cpp-httplib with these switches; they change the library's types, so the test must
// see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/render/PngWriter.h"
#include "engine/testing/HeadlessGame.h"

namespace servicestest {

// A web server on the loopback that answers each path with what the test put there (404 for the
// rest) and notes every path asked for. It listens before the constructor returns and answers one
// request a connection, so that stopping it never waits for a kept-alive client.
class LoopbackServer {
  public:
    struct Reply {
        std::string body;
        std::string type = "text/plain";
        int status = 200;
    };

    LoopbackServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            asked_.push_back(request.path);
            const auto found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                return;
            }
            response.status = found->second.status;
            response.set_content(found->second.body, found->second.type);
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Put(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<std::string> Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    // Frames until every request in flight has been answered.
    static void Settle(engine::testing::HeadlessGame& game) {
        for (int frame = 0; frame < 3000 && engine::Http::Main().InFlight() > 0; ++frame) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Step(2);
    }

    // A PNG of one colour.
    static std::string Png(int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        return engine::PngWriter::Encode({rgba.data(), width, height, width * 4}).value_or("");
    }
    // A small PNG whose header claims another size: the pixels would never be decoded.
    static std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
        std::string png = Png(2, 2);
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
            png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
        }
        return png;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> asked_;
};

}  // namespace servicestest
