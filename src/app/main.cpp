// The app on the desktop.
#include <SDL.h>

#include <cstdlib>

#include "app/StoryApp.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/desktop/DesktopHost.h"

namespace {

std::string defaultDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "quillmarch"), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace

int main(int count, char** words) {
    const bool namesFolder = count == 3 && std::string_view(words[1]) == "--data";
    if (count > 1 && !namesFolder) {
        Log::error("usage: story [--data DIR]");
        return EXIT_FAILURE;
    }
    const std::string dataFolder = namesFolder ? words[2] : defaultDataFolder();
    if (!Files::createFolder(dataFolder)) {
        Log::error("cannot make the data folder \"{}\"", dataFolder);
        return EXIT_FAILURE;
    }
    Files::setWritablePath(dataFolder);

    Host::install(std::make_unique<DesktopHost>());
    const int status = StoryApp().run(StoryApp::kWindowTitle);
    Host::install(nullptr);
    return status;
}
