/*
 * Holds the fields that describe a story and carries it through publishing. publish sends the
 * files through UploadLayer, whose callback leads to sendRecord, and uploadResult takes the
 * server's answer to the record. Only then are the story and its files saved on the device. story_
 * and files_ hold what is being sent, from the first step to the last.
 */
#include "screens/publishing/PublishForm.h"

#include "model/Strings.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/UploadLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "storage/MySqlite.h"
#include "storage/OwnStories.h"
#include "storage/StorySaving.h"
#include "storage/StoryUploading.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

constexpr int kMaxNameLength = TextLimit::kStoryTitle;
constexpr int kMaxBriefLength = TextLimit::kBrief;
constexpr float kHeadingY = 885;
constexpr float kFirstRowY = 770;
constexpr float kRowPitch = 92;
constexpr Vec2 kUploadPosition{1610, 165};

}  // namespace

// The id is made once with the form, so files can be named by it before the record is sent, and
// another try uses the same id.
PublishForm::PublishForm(TextId heading) : storyId_(MySqlite::createStoryId()) {
    add(makeLabel(heading, kBodyStyle.fit(kPageSize.width)), {kPageCenter.x, kHeadingY});

    const auto addField = [this](Vec2 position, int maxLength, TextId placeholder) {
        return add(
            MyEditBox::create({.size = kFieldSize, .maxLength = maxLength, .placeholder = placeholder, .fontSize = 38}),
            position);
    };
    nameBox = addField(addRow(0, "storytitlesign.png", Text::titleCaption), kMaxNameLength, Text::titlePlaceholder);
    briefBox = addField(addRow(1, "storybriefsign.png", Text::briefCaption), kMaxBriefLength, Text::briefPlaceholder);
    tagsButton_ = addChoiceRow(2, "storytagsign.png", Text::tagsCaption, [this] { chooseTags(); });
    uploadButton_ = addSymbolButton(this, Text::upload, "surebtn01.png", "uploadbtn.png", kUploadPosition,
                                    [this] { uploadCallback(); });
}

// Draws the symbol and caption of a row and returns the centre for its field. Rows count down from
// 0, so row 2 lies at 770 - 2 * 92 = 586.
Vec2 PublishForm::addRow(int row, std::string_view symbol, TextId caption) {
    const Vec2 middle{kPageCenter.x, kFirstRowY - kRowPitch * static_cast<float>(row)};
    add(makeSprite(symbol), middle + Vec2{-340, 0});
    add(makeLabel(caption, kBodyStyle.sized(40).left().fit(150)), middle + Vec2{-298, 0});
    return middle + Vec2{115, 0};
}

MyButton* PublishForm::addChoiceRow(int row, std::string_view symbol, TextId caption, std::function<void()> onTap) {
    auto* field = MyButton::createField("realnamebox.png", Text::tapToChoose, kFieldSize, 38, Palette::kHint);
    return addButton(this, field, addRow(row, symbol, caption), std::move(onTap));
}

// What is chosen reads as what is typed in the fields above it, and the hint as their hints.
void PublishForm::showChoice(MyButton* field, std::string_view chosen) {
    // An empty choice brings the hint back, as when all tags are taken away again.
    if (chosen.empty()) return field->setContent(Text::tapToChoose, Palette::kHint);
    field->setContent(chosen, Palette::kBrown);
}

void PublishForm::chooseTags() {
    // The form may be gone by the time the tags are chosen, so the callback holds it weakly and
    // checks before touching it.
    const auto onChosen = [self = Weak<PublishForm>(this)](const std::vector<int>& tagIds, const auto& tags) {
        if (!self) return;
        self->tagIds_ = tagIds;
        showChoice(self->tagsButton_,
                   tagIds.empty() ? "" : ChooseClassifyLayer::getClassifyStr(tagIds, tags, kFieldSize.width));
    };
    showLayer(ChooseClassifyLayer::create(tagIds_, onChosen));
}

bool PublishForm::checkTitle() const {
    // Tests the same simplified text that makeStory stores, so a title that passes here isn't
    // stored empty.
    if (!Global::simplified(nameBox->getText()).empty()) return true;
    Global::showInfo(Text::titleMissing);
    return false;
}

// Returns false even if the layer it opens then frees a place, so publishing has to be started
// again. The callback looks the uploads up when it runs, since they may have closed meanwhile.
bool PublishForm::checkPlace() const {
    if (hasUploadPlace()) return true;
    const auto onDeleted = [] {
        if (auto* uploads = findLayer<UploadStoryLayer>()) uploads->initUploadListAndItemList();
    };
    showLayer(MaxUploadStoryNumLayer::create(onDeleted));
    return false;
}

Record::StoryInfo PublishForm::makeStory(StoryType type, int price) const {
    // The general values come first, and the form's own then overwrite them.
    Record::StoryInfo story = asUploaded(makeNewStory(type));
    story.storyId = storyId_;
    story.storyName = Global::simplified(nameBox->getText());
    story.storyBrief = Global::simplified(briefBox->getText());
    if (story.storyBrief.empty()) story.storyBrief = Text::defaultBrief.str();
    story.tagList = tagIds_;
    // A price of 0 makes the story free.
    story.isCharge = price > 0;
    story.price = price;
    return story;
}

void PublishForm::publish(Record::StoryInfo story, UploadFiles files) {
    // A second call during an upload must not replace the story_ and files_ that are under way.
    if (hasLayer<UploadLayer>()) return;
    story_ = std::move(story);
    // Shared with UploadLayer rather than copied, since the files can be large. The form keeps its
    // hold because uploadResult still needs the bytes.
    files_ = std::make_shared<const UploadFiles>(std::move(files));
    const auto onUploaded = [self = Weak<PublishForm>(this)] {
        if (self) self->sendRecord();
    };
    showLayer(UploadLayer::create(files_, onUploaded));
}

void PublishForm::sendRecord() {
    // Set before the request goes out, because uploadResult drops an answer that finds it false.
    isRecordSent_ = true;
    Global::getWaitTip();
    NetworkUtil::getInstance()->saveStory(story_);
}

void PublishForm::uploadResult(bool ok) {
    // Reads and clears the mark in one step, so each record sent takes one answer. Answers that
    // this form isn't waiting for are ignored.
    if (!std::exchange(isRecordSent_, false)) return;
    Global::removeWaitTip();
    // The local record is saved only once the server has accepted the story. If that saving fails,
    // the user gets the same message as for a refusal, and no files are written.
    if (!ok || !saveNewStory(story_, {})) return Global::showInfo(Text::storyUploadFailed);

    // A copy that can't be written is no loss: the story then plays from the server.
    for (const UploadFile& file : *files_) file.save(file.name.substr(0, file.name.rfind('.')), file.bytes);
    // The status is that of the record sent, since the answer says no more than whether it
    // succeeded.
    Global::showInfo(story_.status == StoryStatus::Passed ? Text::uploadPublished : Text::uploadWaitsForReview);
    if (auto* uploads = getAncestor<UploadStoryLayer>()) uploads->showShelf();
}
