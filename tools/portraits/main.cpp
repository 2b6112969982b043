// Writes a bust and a whole figure for every skin of the fighters' rig: inkfist-portraits ASSETS OUT
#include <fmt/core.h>

#include <fstream>

#include "engine/base/Files.h"
#include "engine/skeleton/Figure.h"
#include "portraits/SvgBrush.h"

namespace {

constexpr int BustPixels = 128;
constexpr int FullPixels = 256;
// In rig units. The bust is placed from the head's centre; whole figures share one scale and one floor line.
const Bounds BustArea = Bounds::Around({0, 1}, Vec2(16.5f));
const Bounds FullArea = Bounds::Around({2, 17}, Vec2(37));

// An unchanged file keeps its date, and is not drawn again.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    if (Files::Read(file) == text) return;
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WritePortraits(const std::filesystem::path& assets, const std::filesystem::path& out) {
    const std::shared_ptr<const Rig> rig = Rig::Read({assets}, "Rig/Fighter");
    create_directories(out);
    for (const auto& [name, skin] : rig->skins) {
        Figure figure(rig);
        figure.SetSkin(skin);
        figure.SetPose(figure.Played(rig->animations.at("basic_anim/idle")).keys.front().pose);
        SvgBrush brush;
        figure.Draw(brush);

        const Vec2 head = figure.Bones()[rig->FindBone("head").value()].origin;
        WriteIfChanged(out / (name + ".svg"), brush.Picture({head + BustArea.min, head + BustArea.max}, BustPixels));
        WriteIfChanged(out / (name + "Full.svg"), brush.Picture(FullArea, FullPixels));
    }
}

constexpr const char* Usage =
    "Usage: inkfist-portraits ASSETS OUT\n"
    "Writes to OUT a bust and a whole figure, as SVG, for every skin of the fighters' rig in the content folder\n"
    "ASSETS. A file that would not change is left alone. The asset build runs it.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}", Usage);
        return 0;
    }
    try {
        if (argc != 3) throw std::runtime_error("usage: inkfist-portraits ASSETS OUT");
        WritePortraits(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
