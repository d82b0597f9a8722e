// The form that publishes a sound or a video file of the device as a story, free or for a price.
#pragma once

#include <cstdint>
#include <optional>

#include "screens/publishing/PublishForm.h"

class UploadStoryAddLayer : public PublishForm {
public:
    static UploadStoryAddLayer* create(bool isCharge) { return new UploadStoryAddLayer(isCharge); }

    Node* getChooseFileButton() const { return chooseFileButton_; }
    // A file that is too large or can't be played is refused, and an earlier choice stays.
    void showChooseFileName(const std::string& name, const std::string& path, std::int64_t size);
    // Goes on after the checks.
    void uploadSure();

private:
    explicit UploadStoryAddLayer(bool isCharge);

    void onEnter() override;
    void onExit() override;
    void uploadCallback() override;
    void uploadStory(int price);

    const bool isCharge_;
    std::optional<DeviceMedia> media_;
    Node* chooseFileButton_ = nullptr;
    Node* fileCard_ = nullptr;
    Node* guideArea_ = nullptr;
};
