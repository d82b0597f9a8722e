// Every screen of the app, registered once beside its class. A registration says how the screen is opened with sample
// data over whatever runs, so that the script driver's `open`, the test that feeds every screen every bad reply, the
// benchmark tour's check and the monkey's report know each screen without another line:
//
//     REGISTER_SCREEN(ReplayLayer, {.open = [] { showLayer(ReplayLayer::create(), LayerTag::Replay); }});
//
// A layer's opener expects the hub to be running (the driver and the tests put it up first); a scene's opener replaces
// the running scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ScreenEntry {
    enum class Kind { Layer, Scene };
    // Who can reach the screen from the app today. A screen that no built screen opens yet is still opened by the
    // driver and fed bad replies, but neither the tour nor the monkey is expected to find it.
    enum class Reach { Child, Nobody };

    std::string name;  // The class's name, as the driver and the monkey see it; REGISTER_SCREEN fills it in.
    std::function<void()> open;
    Kind kind = Kind::Layer;
    Reach reach = Reach::Child;
};

namespace ScreenRegistry {

// In the order of their names.
const std::vector<ScreenEntry>& all();
const ScreenEntry* find(std::string_view name);
// Those that a child can reach, by name.
std::vector<std::string> reachable();

// What REGISTER_SCREEN does; a test may add a screen of its own and take it away again.
void add(ScreenEntry entry);
void remove(std::string_view name);

struct Registration {
    Registration(std::string_view name, ScreenEntry entry);
};

}  // namespace ScreenRegistry

#define STORY_SCREEN_JOIN2(a, b) a##b
#define STORY_SCREEN_JOIN(a, b) STORY_SCREEN_JOIN2(a, b)
#define REGISTER_SCREEN(Class, ...)                                                              \
    static const ScreenRegistry::Registration STORY_SCREEN_JOIN(kScreenRegistration, __LINE__) { \
#Class, ScreenEntry __VA_ARGS__                                                          \
    }
