// Writes every music loop and sound effect the game plays as WAV files:
//   mirelund_soundgen OUTPUT_DIR   ->  OUTPUT_DIR/Audio/BGM/*.wav, OUTPUT_DIR/Audio/SE/*.wav
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "Audio";
    int written = 0;
    for (const auto& clip : soundgen::SoundBank::All()) {
        const auto folder = root / clip.folder;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto path = folder / (clip.name + ".wav");
        if (error || !soundgen::WavWriter::Write(path, clip.make(), soundgen::Synth::kSampleRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    // The build waits on this stamp rather than on a list of file names kept twice.
    std::ofstream(root / "generated.stamp") << written << " clips\n";
    std::printf("soundgen: %d clips in %s\n", written, root.c_str());
    return 0;
}
