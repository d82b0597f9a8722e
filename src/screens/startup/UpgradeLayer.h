// Downloads the newer app and hands it to the device, which installs only a package signed like the one it replaces.
#pragma once

#include "ui/DownloadLayer.h"

class UpgradeLayer : public DownloadLayer {
public:
    static UpgradeLayer* create(const std::string& url, const std::string& path) { return new UpgradeLayer(url, path); }

private:
    UpgradeLayer(const std::string& url, const std::string& path) : DownloadLayer(url, path) {}

    void downloadSuccess() override;
    void installUpdate(float dt);
};
