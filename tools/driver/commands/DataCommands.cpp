// What lies in the databases, in the files and on the server.
#include <fmt/ranges.h>
#define SQLITE_HAS_CODEC 1  // Declares sqlite3_key.
#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <iostream>

#include "driver/Command.h"
#include "driver/Finder.h"
#include "driver/ToneMp3.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/files/Files.h"
#include "engine/net/HttpClient.h"
#include "host/desktop/DesktopHost.h"
#include "model/AppConstants.h"
#include "model/Cipher.h"
#include "model/Config.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "server/StoryServer.h"
#include "storage/DatabaseKey.h"

namespace fs = std::filesystem;

namespace {

// A function that takes its arguments and gives what reads the value, as often as a check asks.
using Reader = std::function<std::string()>;
using Value = Reader (*)(Call&);

// Takes the next word as a path below the writable folder. An absolute path replaces that folder
// altogether, as the path operator does.
std::string pathOf(Call& call) {
    return fs::path(Files::writablePath()) / call.text();
}

// Through a connection of its own, so that it sees only what the app has committed.
std::string runSql(const std::string& sql) {
    // Derived once, at the first query, and kept for the rest of the process, even if the setting
    // changes later.
    static const auto key = deriveDatabaseKey(Config::get(Config::Key::DatabaseKey));
    sqlite3* handle = nullptr;
    sqlite3_open_v2((Files::writablePath() + AppConstants::kUserDatabase).c_str(), &handle, SQLITE_OPEN_READWRITE,
                    nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one has to be closed
    // too.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(handle, sqlite3_close);
    // The key has to be set before the first statement. A wrong one is not noticed here but when
    // the statement below first reads the file.
    sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
    std::vector<std::string> rows;
    // Captures nothing, so that it can serve as a C callback; the list of rows comes in through
    // the first argument. A NULL column becomes an empty text, so the rows (1, NULL) and (2, b)
    // give "1|" and "2|b" on two lines. Returning anything but 0 would stop the query.
    const auto addRow = [](void* list, int count, char** values, char**) {
        std::vector<std::string_view> columns;
        for (int index = 0; index < count; ++index) columns.push_back(values[index] ? values[index] : "");
        static_cast<std::vector<std::string>*>(list)->push_back(fmt::to_string(fmt::join(columns, "|")));
        return 0;
    };
    if (sqlite3_exec(handle, sql.c_str(), addRow, &rows, nullptr) != SQLITE_OK) fail("{}", sqlite3_errmsg(handle));
    return fmt::to_string(fmt::join(rows, "\n"));
}

// Takes the path first and then the body. Each read sends the request anew, so a check that waits
// for an answer repeats the post every time it looks.
Reader post(Call& call) {
    const auto url = call.session.server().address() + "/StoryServer/" + call.text();
    return [url, body = call.text(), &session = call.session] {
        std::optional<std::string> answer;
        HttpClient::send(
            {.url = url, .body = body, .onResponse = [&](const auto& response) { answer = response.body; }});
        while (!answer) session.step();
        return *answer;
    };
}

Reader postSecret(Call& call) {
    // The words are taken now, by `post`, but the key is looked up at each read and so follows a
    // change of the setting.
    return [read = post(call)] { return Global::desDecrypt(read(), Config::get(Config::Key::UserRecordKey)); };
}

Reader files(Call& call) {
    return [pattern = call.text()] {
        // The set sorts the names, so the text does not depend on the order in which the file
        // system lists them. Folders are listed as well as files.
        std::set<std::string> names;
        for (const auto& file : fs::recursive_directory_iterator(Files::writablePath())) {
            const std::string name = file.path().lexically_relative(Files::writablePath());
            if (Finder::matches(pattern, name)) names.insert(name);
        }
        return fmt::to_string(fmt::join(names, " "));
    };
}

Reader seconds(Call& call) {
    return [path = pathOf(call)] {
        // A file that is missing or gives no source reads as empty instead of failing, so a check
        // can wait for a recording to appear. The length is rounded to whole seconds: 1.6 reads as
        // "2".
        const auto sound = Files::exists(path) ? makeFileSource(path) : nullptr;
        return sound ? fmt::to_string(std::lround(sound->duration())) : "";
    };
}

Reader shown(Call& call) {
    return [pattern = call.text()] {
        const auto nodes = Finder::find(pattern);
        // Of several matches, the last one found is described.
        return nodes.empty() ? "" : nodes.back()->describe();
    };
}

Reader layout(Call&) {
    return [] {
        // Looked up at each read, since the editor may open or close between two. Without one the
        // read fails at once, and a check does not go on waiting.
        const GameLayer* canvas = findGameLayer();
        if (!canvas) fail("no editor is open");
        return Global::getStoryInfo(canvas->getItemList(), canvas->getSubtitleEditBoxList());
    };
}

// What plays and how loud, as "music/start.mp3 at 0.5"; empty in silence.
Reader music(Call&) {
    return [] {
        if (!Audio::isBackgroundMusicPlaying()) return std::string();
        return fmt::format("{} at {:g}", Audio::currentBackgroundMusic(), Audio::getBackgroundMusicVolume());
    };
}

// Takes the word for the kind, then lets that kind take the words it needs. What follows is left
// to the caller: in `check sql "select 1" 1` the last word is the pattern.
Reader readerOf(Call& call) {
    static const std::map<std::string, Value> kValues{
        {"text", [](Call& line) -> Reader { return [text = line.text()] { return text; }; }},
        {"sql", [](Call& line) -> Reader { return [sql = line.text()] { return runSql(sql); }; }},
        {"post", post},
        {"post-secret", postSecret},
        {"files", files},
        {"seconds", seconds},
        {"shown", shown},
        {"layout", layout},
        {"music", music},
    };
    const auto value = kValues.find(call.text());
    if (value == kValues.end()) fail("there is no such kind of value");
    return value->second(call);
}

// The reader has to be made before the pattern is taken, as its words come first. The value is
// read afresh after each pause of 0.25 seconds, so 20 seconds allow 80 pauses and 81 comparisons.
void check(Call& call, bool shouldMatch) {
    constexpr float kPauseSeconds = 0.25f;
    const auto read = readerOf(call);
    const auto pattern = call.text();
    for (float waited = 0; Finder::matches(pattern, read()) != shouldMatch; waited += kPauseSeconds) {
        if (waited >= Session::kPatienceSeconds) fail("the value is {:?}", read());
        call.session.wait(kPauseSeconds);
    }
}

// Reads the value once, without waiting for it; an empty one fails and leaves the variable as it
// was.
void set(Call& call) {
    const auto name = call.text();
    const auto value = readerOf(call)();
    if (value.empty()) fail("the value is empty");
    call.variables[name] = value;
}

void writeFile(const std::string& path, const std::string& bytes) {
    Files::createFolder(fs::path(path).parent_path());
    if (!Files::write(path, bytes)) fail("cannot write {}", path);
}

void writeText(Call& call) {
    const auto path = pathOf(call);
    writeFile(path, call.text());
}

void writeTone(Call& call) {
    const auto path = pathOf(call);
    writeFile(path, toneMp3(call.number()));
}

void copyFile(Call& call) {
    const auto from = pathOf(call);
    if (!Files::exists(from)) fail("there is no file {}", from);
    writeFile(pathOf(call), Files::read(from));
}

void growFile(Call& call) {
    const auto path = pathOf(call);
    std::error_code error;
    // The number is the new size in units of 1,048,576 bytes, not an amount to add: 3 gives
    // 3,145,728 bytes. The cast comes before the shift, so 1.5 counts as 1.
    fs::resize_file(path, static_cast<std::uintmax_t>(call.number()) << 20, error);
    if (error) fail("cannot grow {}", path);
}

void cutFile(Call& call) {
    const auto path = pathOf(call);
    const auto bytes = static_cast<std::uintmax_t>(call.number());
    std::error_code error;
    // For a file that cannot be measured, file_size returns the largest number there is, which
    // passes the comparison; `error`, set by that same call, catches the case.
    if (fs::file_size(path, error) < bytes || error) fail("{} is not longer than {} bytes", path, bytes);
    fs::resize_file(path, bytes, error);
    if (error) fail("cannot cut {}", path);
}

void server(Call& call) {
    const auto wish = call.text();
    if (wish == "stop") return call.session.server().stop();
    // Only the word "start" reaches the server here; any other word fails without touching it.
    if (wish != "start" || !call.session.server().start()) fail("the server does not {}", wish);
}

// Takes all the words left on the line as one operator command.
void operate(Call& call) {
    std::vector<std::string> words;
    while (call.hasMore()) words.push_back(call.text());
    if (const auto outcome = call.session.server().operate(words); !outcome.succeeded) fail("{}", outcome.text);
}

// The cast in "wifi" relies on the session having installed a DesktopHost. There, any word but
// "on" turns the network off.
const Commands kCommands{
    {"set", set},
    {"check", [](Call& call) { check(call, true); }},
    {"check-not", [](Call& call) { check(call, false); }},
    {"print", [](Call& call) { std::cout << readerOf(call)() << '\n'; }},
    {"run-sql", [](Call& call) { runSql(call.text()); }},
    {"write-file", writeText},
    {"write-tone", writeTone},
    {"copy-file", copyFile},
    {"grow-file", growFile},
    {"cut-file", cutFile},
    {"remove-file", [](Call& call) { Files::remove(pathOf(call)); }},
    {"server", server},
    {"operator", operate},
    {"wifi", [](Call& call) { static_cast<DesktopHost&>(Host::get()).setWifi(call.text() == "on"); }},
};

}  // namespace
