// The frame-stats report of a window run.
#include "app/FrameStatsReport.h"

#include <fstream>

#include "levelplay/UIManagerScript.h"
#include "teammatch/DTMManagerScript.h"

namespace app {

// Labels a frame by its scene and any open result screen, and appends collected frame times to a
// file. The team match's screen is looked at first, then the level's two result screens; with none
// open the label is the bare scene name.
std::string frameLabel(platform::World& world) {
    std::string label = world.activeSceneName();
    if (auto* match = teammatch::DTMManagerScript::Instance.get())
        if (platform::GameObject* screen = match->TDMCompletaionScreen.get(); screen && screen->activeInHierarchy())
            return label + " " + screen->name();
    // The screen numbers are fixed, so each is checked against the list's size and its entry
    // against null before use.
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get())
        for (int s : {levelplay::UIManagerScript::kMissionCompleteScreen, levelplay::UIManagerScript::kMissionFailedScreen})
            if (s < static_cast<int>(ui->Screens.size()))
                if (platform::GameObject* screen = ui->Screens[static_cast<size_t>(s)].get(); screen && screen->activeInHierarchy())
                    return label + " " + screen->name();
    return label;
}

bool appendFrameReport(const std::string& path, const frontend::SceneFrameTimes& times, std::string& error) {
    std::ofstream out(path, std::ios::app);
    out << times.report();
    // Flushing before the test pushes buffered text out, so a failed write shows in the stream
    // state just as a failed open does.
    out.flush();
    if (!out) {
        error = "cannot write the frame-stats report to " + path;
        return false;
    }
    return true;
}

}  // namespace app
