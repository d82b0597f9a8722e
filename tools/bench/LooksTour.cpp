// `story_bench --looks`, which `./dev looks` runs: the offers, the start-up and the tour, and then every registered
// screen that they did not show, opened over the hub. After each line of them, a frame that differs from those looked
// at before is looked at as a person would (driver/Looks.h). Each finding is printed once, and the count last.
#include <fmt/format.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "Bench.h"
#include "Tour.h"
#include "driver/Command.h"
#include "driver/Finder.h"
#include "driver/Looks.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "ui/ScreenRegistry.h"

namespace {

// Marks a box of the window on its picture.
void outline(Image& picture, const Rect& box) {
    constexpr Color kMark{255, 0, 255};
    const int height = picture.getHeight();
    const auto mark = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < picture.getWidth() && y < height) picture.setPixel(x, y, kMark);
    };
    const int left = static_cast<int>(box.minX()) - 2, right = static_cast<int>(box.maxX()) + 2;
    const int top = height - static_cast<int>(box.maxY()) - 2, bottom = height - static_cast<int>(box.minY()) + 2;
    for (int width = 0; width < 2; ++width) {
        for (int x = left; x <= right; ++x) mark(x, top - width), mark(x, bottom + width);
        for (int y = top; y <= bottom; ++y) mark(left - width, y), mark(right + width, y);
    }
}

class Looker {
public:
    // With a folder, each frame with a new finding is kept there, the boxes of its findings marked, and named after the
    // finding's line.
    Looker(Bench::Stage& stage, std::string shotFolder) : stage_(stage), shotFolder_(std::move(shotFolder)) {}

    void run(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            stage_.run(line);
            look();
        }
    }

    // What the nodes on show are and where they stand: a frame that is the same as one looked at before is passed.
    void look() {
        std::string sketch;
        for (const Node* node : Finder::shownNodes()) {
            const Rect box = node->getWorldBox();
            sketch += fmt::format("{} {} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", Finder::className(*node), node->describe(),
                                  box.minX(), box.minY(), box.size.width, box.size.height, node->hasActions());
        }
        if (!sketches_.insert(std::hash<std::string>{}(sketch)).second) return;
        std::vector<Rect> marked;
        std::string shot;
        for (const auto& finding : Looks::inspect()) {
            // The same fault, met again in another frame, is told once.
            const auto box = finding.box;
            if (!told_
                     .insert(fmt::format("{} {} {} {:.0f} {:.0f} {:.0f} {:.0f}", finding.screen,
                                         Looks::nameOf(finding.kind), finding.text, box.minX(), box.minY(),
                                         box.size.width, box.size.height))
                     .second)
                continue;
            const auto line = Looks::describe(finding);
            if (!shotFolder_.empty() && shot.empty())
                shot = fmt::format("{}{:03}-{}.png", shotFolder_, told_.size(), finding.screen);
            fmt::print("{}{}\n", line, shot.empty() ? "" : " (" + shot + ")");
            marked.push_back(finding.box);
        }
        if (!shot.empty()) {
            auto picture = Capture::screen();
            for (const Rect& box : marked) outline(picture, box);
            if (!picture.savePng(shot)) fmt::print(stderr, "cannot write {}\n", shot);
        }
        std::fflush(stdout);
    }

    int count() const { return static_cast<int>(told_.size()); }

private:
    Bench::Stage& stage_;
    std::string shotFolder_;
    std::set<std::size_t> sketches_;
    std::set<std::string> told_;
};

// The offers, in a process and on a device of their own, as their figure plays them: the count of their findings, and
// the screens that they showed in the file `seenFile`.
double lookAtOffers(const std::string& seenFile, const std::string& shotFolder) {
    Bench::Stage stage;
    stage.session().watchScreens();
    Looker looker(stage, shotFolder);
    looker.run(Bench::readLines("tour/offers.drive"));
    std::string names;
    for (const auto& name : stage.session().screensSeen().seen()) names += name + '\n';
    return Files::write(seenFile, names) ? looker.count() : NAN;
}

}  // namespace

int Bench::lookAtTour(const std::string& shotFolder) {
    if (!shotFolder.empty()) std::filesystem::create_directories(shotFolder);
    const std::string offersSeen = std::filesystem::temp_directory_path() / fmt::format("story-looks-{}", getpid());
    const double offered =
        measureAlone([&] { return lookAtOffers(offersSeen, shotFolder.empty() ? "" : shotFolder + "offers-"); });
    const std::string seenByOffers = '\n' + Files::read(offersSeen);
    std::remove(offersSeen.c_str());
    const double toured = measureAlone([&] {
        Stage stage;
        stage.session().watchScreens();
        Looker looker(stage, shotFolder);
        looker.run(startUpLines());
        looker.run({"expect \"<GuideLayer>\"", "wait 1"});
        prepareTour(stage);
        looker.run(tourLines());
        for (const auto& entry : ScreenRegistry::all()) {
            if (stage.session().screensSeen().seen().contains(entry.name) ||
                seenByOffers.find('\n' + entry.name + '\n') != std::string::npos)
                continue;
            try {
                looker.run({"open StartScene", "wait 1", "open " + entry.name, "wait 1"});
            } catch (const ScriptFailure& failure) {
                fmt::print(stderr, "{} cannot be opened: {}\n", entry.name, failure.what());
            }
        }
        return static_cast<double>(looker.count());
    });
    if (std::isnan(offered) || std::isnan(toured)) {
        fmt::print(stderr, "The tour could not be played to its end.\n");
        return EXIT_FAILURE;
    }
    const int findings = static_cast<int>(offered + toured);
    fmt::print("{} finding{}\n", findings, findings == 1 ? "" : "s");
    return findings ? EXIT_FAILURE : EXIT_SUCCESS;
}
