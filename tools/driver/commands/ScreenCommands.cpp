// What the user sees and hears.
#include <fmt/ranges.h>

#include <unistd.h>

#include <iostream>

#include "driver/Command.h"
#include "driver/Finder.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "ui/ScreenRegistry.h"

void openScreen(Call& call) {
    const auto name = call.text();
    // A way of its own goes before the registry's entry of the same name. It is given the call and
    // can take more words from the line, while a registered screen opens without any.
    if (const auto way = Screens::all().find(name); way != Screens::all().end()) return way->second(call);
    const ScreenEntry* screen = ScreenRegistry::find(name);
    if (!screen) fail("there is no screen {}", name);
    screen->open();
}

namespace {

// Long enough for a panel to slide in.
constexpr float kSettleSeconds = 0.6f;

// The optional last word of a command. It has to be asked for after the pattern is taken, or it
// would take the pattern's place.
float patience(Call& call) {
    return call.hasMore() ? call.number() : Session::kPatienceSeconds;
}

void expect(Call& call) {
    const auto pattern = call.text();
    if (!call.session.waitUntil([&] { return !Finder::find(pattern).empty(); }, patience(call)))
        fail("\"{}\" is not on screen", pattern);
}

void gone(Call& call) {
    const auto pattern = call.text();
    if (!call.session.waitUntil([&] { return Finder::find(pattern).empty(); }, patience(call)))
        fail("\"{}\" is still on screen", pattern);
}

// Passes only after the whole time has gone by, so the number is required and is the price of each
// use. A match at any look, the first included, fails it.
void never(Call& call) {
    const auto pattern = call.text();
    if (call.session.waitUntil([&] { return !Finder::find(pattern).empty(); }, call.number()))
        fail("\"{}\" is on screen", pattern);
}

void count(Call& call) {
    const auto pattern = call.text();
    const auto wanted = static_cast<std::size_t>(call.number());
    // Waits for the exact number, so it passes at the first look that finds it, even if more nodes
    // appear later.
    if (!call.session.waitUntil([&] { return Finder::find(pattern).size() == wanted; }))
        fail("\"{}\" is on screen {} times", pattern, Finder::find(pattern).size());
}

void heard(Call& call) {
    const auto pattern = call.text();
    const auto isHeard = [&] {
        return std::ranges::any_of(Audio::played(), [&](const auto& name) { return Finder::matches(pattern, name); });
    };
    if (!call.session.waitUntil(isHeard, patience(call))) fail("\"{}\" was not played", pattern);
    // Everything played so far is forgotten, not just the match, so the next `heard` needs a sound
    // from after this point. Two sounds that play together cannot be asked for one after the
    // other.
    Audio::forgetPlayed();
}

// Unlike sounds, log lines are not forgotten, so a line from long before satisfies this as well.
// It finds nothing new while the session keeps no log.
void logged(Call& call) {
    const auto pattern = call.text();
    const auto matches = [&](const std::string& line) { return Finder::matches(pattern, line); };
    if (!call.session.waitUntil([&] { return call.session.hasLogged(matches); }))
        fail("\"{}\" was not logged", pattern);
}

void shot(Call& call) {
    const auto name = call.text();
    // Empty when no folder was given. The name is appended as it is, so the folder has to end in a
    // slash.
    const auto& folder = call.variables["shots"];
    // Drawing is slow without a graphics card, so a run that keeps no pictures draws them small.
    const bool isKept = name.starts_with('/') || !folder.empty();
    // Drawn even when it is not kept, so that a screen that cannot be drawn fails in each run. At
    // 0.125 a width of 800 would become 100.
    const Image picture = Capture::screen(isKept ? 1 : 0.125f);
    if (picture.isEmpty()) fail("the screen could not be drawn");
    if (!isKept) return;
    const auto path = name.starts_with('/') ? name : folder + name;
    Files::createFolder(path.substr(0, path.rfind('/')));
    // Journeys that share steps take the same picture at once: each writes a file of its own, then puts it in place.
    const auto own = fmt::format("{}.{}", path, ::getpid());
    if (!picture.savePng(own, Image::Channels::Rgb) || !Files::rename(own, path)) fail("cannot write {}", path);
}

void open(Call& call) {
    openScreen(call);
    call.session.wait(kSettleSeconds);
}

// Counts only what was shown since `watch-screens`, which therefore has to come earlier in the
// script.
void toured(Call& call) {
    const auto unseen = call.session.screensSeen().unseen();
    if (!unseen.empty()) fail("the run never shows {}", fmt::join(unseen, ", "));
}

const Commands kCommands{
    {"expect", expect},
    {"gone", gone},
    {"never", never},
    {"count", count},
    {"heard", heard},
    {"logged", logged},
    {"shot", shot},
    {"open", open},
    {"tree", [](Call&) { std::cout << Finder::tree(); }},
    {"watch-screens", [](Call& call) { call.session.watchScreens(); }},
    {"toured", toured},
};

}  // namespace
