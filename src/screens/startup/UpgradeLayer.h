// Downloads the newer app and hands it to the device, which installs only a package signed like the one it replaces.
#pragma once

#include "ui/DownloadLayer.h"

class UpgradeLayer : public DownloadLayer {
public:
    // Over whatever runs, from the update host into the device's place for it. The dialog that offered it is hidden
    // while this one is up, so that its frame does not show around this one, and comes back when the download fails
    // or is closed.
    static void start(Node* offer = nullptr);
    static UpgradeLayer* create(const std::string& url, const std::string& path) { return new UpgradeLayer(url, path); }

private:
    UpgradeLayer(const std::string& url, const std::string& path) : DownloadLayer(url, path) {}

    void onExit() override;
    void downloadSuccess() override;
    void installUpdate(float dt);

    Weak<Node> offer_;
};
