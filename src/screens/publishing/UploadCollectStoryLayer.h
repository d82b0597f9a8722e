// The form that publishes a priced set of the user's own stories, under a cover from the device's pictures.
#pragma once

#include "screens/publishing/PublishForm.h"

class UploadCollectStoryLayer : public PublishForm {
public:
    static UploadCollectStoryLayer* create() { return new UploadCollectStoryLayer; }

    // The picture at `path` becomes the cover, unless it can't be read.
    void showChooseFileName(const std::string& name, const std::string& path);
    // Forgets the members that have been deleted since they were chosen.
    void dropDeletedMembers();

private:
    UploadCollectStoryLayer();

    void setMembers(std::vector<Record::StoryInfo> members);
    int getChooseStoryTotalPrice() const;
    void uploadCallback() override;
    void uploadChargeStoryCallback(int price);

    std::vector<Record::StoryInfo> members_;
    Image cover_;
    MyButton* membersButton_ = nullptr;
    MyButton* coverButton_ = nullptr;
    Node* coverPreview_ = nullptr;
};
