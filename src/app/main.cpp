// The app on the desktop.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/StoryApp.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/desktop/DesktopHost.h"

namespace {

std::string defaultDataFolder() {
    // SDL allocates the path, so `SDL_free` has to release it. On failure it is null, and the
    // folder becomes an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "quillmarch"), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace

int main(int count, char** words) {
    std::string dataFolder = defaultDataFolder();
    DesktopHost::Options options;
    // Options come in pairs of name and value. With "--data a --microphone", index 3 is the last
    // word and has no value, so the usage is logged.
    for (int index = 1; index < count; index += 2) {
        const std::string_view option = words[index];
        if (index + 1 == count || (option != "--data" && option != "--microphone")) {
            Log::error("usage: story [--data DIR] [--microphone SOUND_FILE]");
            return EXIT_FAILURE;
        }
        if (option == "--data")
            dataFolder = words[index + 1];
        else
            options.microphoneFile = std::filesystem::absolute(words[index + 1]);
    }
    if (!Files::createFolder(dataFolder)) {
        Log::error("cannot make the data folder \"{}\"", dataFolder);
        return EXIT_FAILURE;
    }
    Files::setWritablePath(dataFolder);

    Host::install(std::make_unique<DesktopHost>(options));
    // The app is a temporary that is destroyed at the end of this line, so the host is there from
    // its constructor, which routes host callbacks, to its destructor.
    const int status = StoryApp().run(StoryApp::kWindowTitle);
    Host::install(nullptr);
    return status;
}
