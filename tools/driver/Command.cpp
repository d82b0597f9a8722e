/*
 * Takes the words of a script line from the left and turns them into text, numbers or a place in
 * the window, which it looks up through Finder. Each take moves one shared position on, so a
 * command must ask for its arguments in the order they are written.
 */
#include "driver/Command.h"

#include <charconv>

#include "driver/Finder.h"

namespace {

// What walks for ever is tapped on the move after this long.
constexpr float kRestSeconds = 1;

// An ordinal of 0 means that none was given and takes the last drawn. Others count from 1 in
// drawing order: of three matches, 2 gives the second and 4 gives null.
Node* pick(const std::string& pattern, std::size_t ordinal) {
    const auto nodes = Finder::find(pattern);
    if (nodes.empty() || ordinal > nodes.size()) return nullptr;
    return ordinal == 0 ? nodes.back() : nodes[ordinal - 1];
}

float toNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) fail("\"{}\" is no number", word);
    return value;
}

}  // namespace

Call::Call(Session& runningSession, Variables& scriptVariables, std::vector<Word> words)
    : session(runningSession), variables(scriptVariables), words_(std::move(words)) {}

std::string Call::text() {
    if (!hasMore()) fail("an argument is missing");
    auto word = words_[next_++].text;
    for (auto start = word.find("${"); start != word.npos; start = word.find("${", start)) {
        const auto name = word.substr(start + 2, word.find('}', start) - start - 2);
        if (!variables.contains(name)) fail("there is no variable \"{}\"", name);
        word.replace(start, name.size() + 3, variables[name]);
        // Goes on behind the inserted value, so a "${" inside a value is not replaced in its turn.
        start += variables[name].size();
    }
    return word;
}

float Call::number() {
    return toNumber(text());
}

Vec2 Call::point() {
    if (!nextIsQuoted()) return {number(), number()};
    const auto pattern = text();
    const bool hasOrdinal = hasMore() && !nextIsQuoted() && words_[next_].text.starts_with('@');
    const auto ordinal = hasOrdinal ? static_cast<std::size_t>(toNumber(text().substr(1))) : 0;
    if (!session.waitUntil([&] { return pick(pattern, ordinal); })) fail("\"{}\" is not on screen", pattern);

    Rect box;
    // True once two looks in a row find the same box; each look leaves its box for the next.
    const auto hasRested = [&] {
        const Node* node = pick(pattern, ordinal);
        return node && std::exchange(box, node->getWorldBox()) == node->getWorldBox();
    };
    session.waitUntil(hasRested, kRestSeconds);
    return box.center();
}
