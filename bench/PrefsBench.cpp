/*
 * Times loading a preference file as its number of keys grows from 1,000 to 64,000, and has the
 * benchmark library fit a complexity curve to the results. The file is built and written once per
 * run, with its checksum; each timed pass then reads it into a new model.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/prefs/CRC32.h"
#include "framework/prefs/XPrefsBackupStore.h"
#include "framework/prefs/XPrefsRecord.h"
#include "framework/prefs/XPrefsSaveModel.h"

namespace {

using namespace com::quenby::loomcraft;

// Reads return the caller's default and writes are dropped, so the backup side adds no storage
// work to the timing.
class NoBackup : public XPrefsBackupStore {
  public:
    std::string GetString(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
    void SetString(const std::string&, const std::string&) override {}
    void Save() override {}
};

// Loading a preference file of N keys: each key is looked up once as it goes in.
void BM_XPrefsLoad(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const engine::testing::TemporaryFolder folder("mirelund-bench-prefs");
    std::string pool;
    // The comma goes before each entry except the first, and doubled braces print as single ones:
    // i = 1 appends ,"key1":{"Key":"key1","Value":1}.
    for (int64_t i = 0; i < state.range(0); ++i)
        pool += fmt::format(R"({}"key{}":{{"Key":"key{}","Value":{}}})", i ? "," : "", i, i, i);
    const std::string payload = R"({"intPool":{)" + pool + "}}";
    const auto record = XPrefsRecord::Build(payload, CRC32::Compute(payload));
    engine::AtomicFile::Write(folder / "xprefs.sav",
                              std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
    NoBackup backup;
    for (auto _ : state) {
        // A new model for each pass, so no load finds keys left by the one before.
        XPrefsSaveModel model(backup);
        model.LoadFromData(folder.path(), "xprefs.sav");
        benchmark::DoNotOptimize(model.HasKey("key0"));
    }
    state.SetComplexityN(state.range(0));
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_XPrefsLoad)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
