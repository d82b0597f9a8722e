// The commands of a script, and what one gets to work with.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>

#include "driver/Script.h"
#include "driver/Session.h"

class Node;

using Variables = std::map<std::string, std::string>;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ScriptFailure(fmt::format(format, std::forward<Args>(args)...));
}

// One line being run. Its arguments are taken from the left.
class Call {
public:
    Call(Session& runningSession, Variables& scriptVariables, std::vector<Word> words);

    bool hasMore() const { return next_ < words_.size(); }
    bool nextIsQuoted() const { return hasMore() && words_[next_].isQuoted; }
    // With "${name}" replaced by that variable.
    std::string text();
    float number();
    // Either X Y, or "what is shown": waits until that is there and has come to rest. Of several it takes the topmost,
    // or, with "@2" behind it, the second.
    Vec2 point();

    Session& session;
    Variables& variables;

private:
    std::vector<Word> words_;
    std::size_t next_ = 1;
};

// A table of named functions that any file can add to: `const Commands kMore{{"name", function}};`
template <class Kind>
struct Registry {
    using Function = std::function<void(Call&)>;
    using Table = std::map<std::string, Function>;

    Registry(std::initializer_list<typename Table::value_type> entries) { all().insert(entries); }

    static Table& all() {
        static Table table;
        return table;
    }
};

using Commands = Registry<struct CommandKind>;
// Named ways of `open NAME ...` that take arguments, or open what is not a screen of its own. Every registered screen
// (ui/ScreenRegistry.h) opens by its class's name besides.
using Screens = Registry<struct ScreenKind>;

// Runs `open NAME ...`: a named way of tools/driver/screens/, or else the registered screen of that name. Fails for
// neither.
void openScreen(Call& call);
