// Sends a story's files one after the other, while a dove flies along the progress bar.
#pragma once

#include <functional>
#include <memory>

#include "model/ScreenTag.h"
#include "screens/publishing/MediaUpload.h"
#include "ui/PanelLayer.h"

class Label;
class ProgressBar;

class UploadLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Upload;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // It starts at once. When the server has all the files, the dialog leaves and calls `onUploaded`.
    static UploadLayer* create(std::shared_ptr<const UploadFiles> files, std::function<void()> onUploaded) {
        return new UploadLayer(std::move(files), std::move(onUploaded));
    }

    // The reply for the file that is under way. Once the outcome is known, further replies do nothing.
    void onUploadResult(bool ok);

    void update(float dt) override;

private:
    UploadLayer(std::shared_ptr<const UploadFiles> files, std::function<void()> onUploaded);

    void sendFile();
    void showFailure();

    const std::shared_ptr<const UploadFiles> files_;
    const std::function<void()> onUploaded_;
    std::size_t fileIndex_ = 0;
    bool hasOutcome_ = false;
    // The bar follows this at a pace that the eye can see.
    float sentPercentage_ = 0;
    ProgressBar* bar_ = nullptr;
    Node* barGround_ = nullptr;
    Node* dove_ = nullptr;
    Label* statusLabel_ = nullptr;
    Label* percentageLabel_ = nullptr;
};
