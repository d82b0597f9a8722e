// A desktop host on a folder of its own, and what it tells the app.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

#include "engine/files/Files.h"
#include "host/HostListener.h"
#include "host/desktop/DesktopHost.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"
#include "support/Tone.h"

class DesktopHostTest : public SceneTest {
protected:
    static constexpr const char* kVideo = "tests/host/files/red-then-blue.mp4";

    DesktopHostTest() {
        Files::setWritablePath(data.path());
        install({.microphoneFile = put(".voice.wav", Tone::wav(440, 1)), .userFolder = home.path()});
        auto& listener = HostListener::get();
#define LISTEN(name) listener.name = noteAs(#name)
        LISTEN(modDiamod);
        LISTEN(payFailCallBack);
        LISTEN(wxCallBack);
        LISTEN(wxFailBack);
        LISTEN(shareReward);
        LISTEN(getChooseFilePath);
        LISTEN(getAudioFile);
        LISTEN(getVideoFile);
        LISTEN(getFileFinish);
        LISTEN(onImageSaved);
        LISTEN(loadMusicSuccess);
        LISTEN(loadMusicFail);
        LISTEN(loadVideoSuccess);
        LISTEN(loadVideoFail);
#undef LISTEN
    }
    ~DesktopHostTest() override {
        Host::install(nullptr);
        HostListener::get() = {};
    }

    static void install(const DesktopHost::Options& options) {
        Host::install(std::make_unique<DesktopHost>(options));
    }
    static std::string fixture(const char* name) {
        return Files::read(std::filesystem::absolute(name).string());
    }

    std::string put(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = home.path() + name;
        EXPECT_TRUE(Files::createFolder(path.parent_path()) && Files::write(path, bytes));
        return path;
    }

    // What the host has said since the last look, one line for each callback.
    std::vector<std::string> heard() {
        return std::exchange(heard_, {});
    }

    // On the sheets.
    Node* find(const std::string& caption, Node* below = Director::getInstance()->getOverlay()) {
        if (below->describe() == caption && below->isShown()) return below;
        for (Node* child : below->getChildren())
            if (auto* match = find(caption, child)) return match;
        return nullptr;
    }
    void press(const std::string& caption) {
        const Node* node = find(caption);
        ASSERT_TRUE(node) << caption;
        tap(node->getWorldBox().center());
        director->step();
    }
    bool isSheetOpen() {
        return !director->getOverlay()->getChildren().empty();
    }

    TempFolder home;
    TempFolder data;

private:
    struct Noter {
        std::vector<std::string>& lines;
        std::string name;

        void operator()(const auto&... values) const { lines.push_back((name + ... + fmt::format(" {}", values))); }
    };
    Noter noteAs(const char* name) {
        return {heard_, name};
    }

    std::vector<std::string> heard_;
};
