/*
 * Turns the command line into settings and hands them to either the headless or the windowed run,
 * whose result becomes the exit status. Process-wide switches (test mode, log level, endpoint
 * bases) are set before either run starts, and each early return comes before that point too. Bad
 * arguments return 2, an unusable text table or input script returns 1, and a request for help
 * returns 0.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/WindowRun.h"
#include "engine/core/Log.h"
#include "foundation/Kihon.h"
#include "framework/ads/OrvaneAdAdc.h"
#include "services/DeveloperContentServer.h"
#include "texts/Language_Other.h"

int main(int argc, char** argv) {
    // Leaves out the program name in argv[0]. The views point into argv itself, which lasts for
    // the whole of main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::CommandLineResult parsed = app::CommandLine::Parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "mirelund: %s\n%s", parsed.error.c_str(), app::CommandLine::Usage().c_str());
        return 2;
    }
    const app::LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Every screen reads the text table; a broken one stops here with its reason, before any screen
    // has shown half its words.
    if (!Language_Other::Build()) {
        std::fputs("mirelund: cannot start without its texts\n", stderr);
        return 1;
    }
    My_Date_Constants::Kihon::TestMode = options.testMode;
    My_Date_Constants::Kihon::Debug_Log_Screen = options.debugLogScreen;
    if (options.debugLog) engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    com::quenby::loomcraft::OrvaneAdAdc::SetEndpointBase(options.partnerEndpoint);
    DeveloperContentServer::SetBase(options.contentServer);
    app::InputScript script;
    // A named script is loaded for both kinds of run, so its errors stop a windowed start too,
    // although only RunHeadless receives it.
    if (!options.inputFile.empty()) {
        script = app::InputScript::Load(options.inputFile);
        for (const std::string& error : script.errors)
            std::fprintf(stderr, "mirelund: %s\n", error.c_str());
        if (!script.errors.empty()) return 1;
    }
    return options.headless ? app::RunHeadless(options, script) : app::RunWindow(options);
}
