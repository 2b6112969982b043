/*
 * Reads the command line, builds the desktop and a world on it, loads the first scene and plays
 * it. An exception thrown on the way is reported and ends the process with exit code 1.
 */
#include "engine/scene/World.h"
#include "host/Desktop.h"
#include "host/window/ErrorDialog.h"

int main(int argc, char** argv) {
    RunOptions options;
    GlWindow::Mode mode = GlWindow::Mode::Windowed;
    CommandLine commandLine(
        "inkfist",
        "A stick-figure fighting game. Play with the mouse, by touch, or with the keys: arrows or WASD move,\n"
        "J attacks, K shoots, L blocks, Space charges, I is the ultimate and Escape goes back. The saved\n"
        "game and the settings are kept in ~/.local/share/inkfist unless --data-dir names another folder.",
        options);
    commandLine.Add("--fullscreen", "", "fill the screen",
                    [&mode](const std::string&) { mode = GlWindow::Mode::Fullscreen; });
    // A value here means that the command line has settled the run by itself, so the process ends
    // before a desktop is built.
    if (const std::optional<int> exitCode = commandLine.Read(argc, argv)) return *exitCode;

    try {
        Desktop desktop(options, mode);
        // The world is built from what the desktop hands it, so it is declared second and
        // destroyed first.
        World world(desktop.ForRun());
        world.SetScreenSize(desktop.ScreenSize());
        world.LoadScene(options.scene.empty() ? "Scenes/Main" : options.scene);
        desktop.Play(world);
    } catch (const std::exception& error) {
        ReportEnd("inkfist", error.what());
        return 1;
    }
}
