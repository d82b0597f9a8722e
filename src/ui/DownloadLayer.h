// The dialog that downloads one file and shows how far it has come. Who hears of the outcome is in
// routing/DownloadRoutes.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Downloader.h"
#include "engine/scene/Layer.h"
#include "model/ScreenTag.h"

class Label;
class ProgressBar;

class DownloadLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Download;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // The download starts at once. Show it under ScreenTag::Download.
    static DownloadLayer* create(const std::string& url, const std::string& path) {
        return new DownloadLayer(url, path);
    }
    // Downloads a picture book from the story server and unpacks it, over the running scene.
    static void showForBook(const std::string& fileId);

protected:
    DownloadLayer(const std::string& url, const std::string& path);

    // Unpacks the picture book, tells the screen that waits for it, and closes.
    virtual void downloadSuccess();

    const std::string destination_;

private:
    void addBackground();
    void addDownloader(const std::string& url);
    void taskProgressUpdate(float dt);
    void finish(const std::string& status);
    void downloadFail();

    // Defined in routing/.
    static void deliverSuccess();
    static void deliverFailure();
    static void deliverCancel();

    Downloader downloader_{{}};
    std::int64_t bytesReceived_ = 0;
    std::int64_t totalReceived_ = 0;
    // What the log last told, so that a frame without news adds no line.
    std::int64_t shownReceived_ = -1;
    std::int64_t totalExpected_ = 0;
    ProgressBar* bar_;
    Label* status_;
};

// The bar under a row of trees and a passing cloud, in the middle of the window.
ProgressBar* addDownloadProgress(Node* parent, ZOrder z = 0);
