// What the forms of the uploads screen share: title, summary and tags, the checks, and the way to the server.
// The files go first and the record last. Nothing is stored or cleared until the server has both, so after any failure
// the form can be sent again.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "model/Text.h"
#include "model/records/StoryInfo.h"
#include "screens/publishing/MediaUpload.h"

class MyButton;
class MyEditBox;

// It lies at the window's origin and draws on the right page.
class PublishForm : public Node {
public:
    static constexpr Size kPageSize{800, 760};
    static constexpr Vec2 kPageCenter{1370, 460};

    Node* getUploadButton() const { return uploadButton_; }
    // The reply to the story's record.
    void uploadResult(bool ok);

protected:
    static constexpr Size kFieldSize{500, 70};

    // Rows 0 to 2 are taken by the title, the summary and the tags.
    explicit PublishForm(TextId heading);

    // Adds the symbol and the caption, and tells where the middle of the row's field goes.
    Vec2 addRow(int row, std::string_view symbol, TextId caption);
    // A field that is filled in by a dialog.
    MyButton* addChoiceRow(int row, std::string_view symbol, TextId caption, std::function<void()> onTap);
    // Empty shows the hint again.
    static void showChoice(MyButton* field, std::string_view chosen);

    // Asks for one when there is none.
    bool checkTitle() const;
    // Opens the limit screen when there is none.
    bool checkPlace() const;
    // Under the same id at each try, so that a lost reply can't publish a story twice.
    Record::StoryInfo makeStory(StoryType type, int price) const;
    void publish(Record::StoryInfo story, UploadFiles files);

private:
    virtual void uploadCallback() = 0;

    void chooseTags();
    void sendRecord();

    const std::string storyId_;
    std::vector<int> tagIds_;
    Record::StoryInfo story_;
    std::shared_ptr<const UploadFiles> files_;
    // The answer to saving a story goes to each screen that saves stories; only this form's own send counts.
    bool isRecordSent_ = false;
    MyEditBox* nameBox = nullptr;
    MyEditBox* briefBox = nullptr;
    MyButton* tagsButton_ = nullptr;
    Node* uploadButton_ = nullptr;
};
