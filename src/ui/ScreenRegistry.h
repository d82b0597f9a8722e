// Every screen of the app, registered once beside its class. A registration says how the screen is opened with sample
// data over whatever runs, so that the script driver's `open`, the test that feeds every screen every bad reply, the
// benchmark tour's check and the monkey's report know each screen without another line:
//
//     REGISTER_SCREEN(ReplayLayer, {.open = openLayer<ReplayLayer>});
//
// A layer's opener expects the hub to be running (the driver's scripts and the tests put it up first), unless it says
// otherwise and builds what it stands on; a scene's opener replaces the running scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "model/records/StoryInfo.h"

class Node;

struct ScreenEntry {
    enum class Kind { Layer, Scene };
    // Who can reach the screen from the app today. A screen that no built screen opens yet is still opened by the
    // driver and fed bad replies, but neither the tour nor the monkey is expected to find it.
    enum class Reach { Child, Nobody };

    std::string name;  // The class's name, as the driver and the monkey see it; REGISTER_SCREEN fills it in.
    std::function<void()> open;
    Kind kind = Kind::Layer;
    Reach reach = Reach::Child;
    // The class itself, by which a node on show is known for the screen; REGISTER_SCREEN fills it in.
    const std::type_info* type = nullptr;
    // The feature's folder of src/screens/ that the class is in ("reading", "shop", ...), or "ui" for the dialogs and
    // overlays of src/ui/; REGISTER_SCREEN fills it in.
    std::string feature;
};

namespace ScreenRegistry {

// In the order of their names.
const std::vector<ScreenEntry>& all();
const ScreenEntry* find(std::string_view name);
// Those that a child can reach, by name.
std::vector<std::string> reachable();
// Those of one feature, by name.
std::vector<std::string> ofFeature(std::string_view feature);
// The registered screen that `node` is, or null.
const ScreenEntry* of(const Node& node);
// The names of the registered screens among the nodes shown now, on the running scene and over it, in order.
std::vector<std::string> shown();

// Sample data for the openers: a passed story of one page on the meadow, by another author, and a few words.
Record::StoryInfo sampleStory(StoryType type = StoryType::Picture);
inline constexpr const char* kSampleText =
    "Once upon a time there was a cat who went fishing. She caught nothing at all on the first day.";

// What REGISTER_SCREEN does; a test may add a screen of its own and take it away again.
void add(ScreenEntry entry);
void remove(std::string_view name);

struct Registration {
    Registration(std::string_view name, const std::type_info& type, std::string_view file, ScreenEntry entry);
};

}  // namespace ScreenRegistry

#define STORY_SCREEN_JOIN2(a, b) a##b
#define STORY_SCREEN_JOIN(a, b) STORY_SCREEN_JOIN2(a, b)
#define REGISTER_SCREEN(Class, ...)                                                              \
    static const ScreenRegistry::Registration STORY_SCREEN_JOIN(kScreenRegistration, __LINE__) { \
#Class, typeid(Class), __FILE__, ScreenEntry __VA_ARGS__                                 \
    }
