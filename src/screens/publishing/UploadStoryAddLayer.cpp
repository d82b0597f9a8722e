#include "screens/publishing/UploadStoryAddLayer.h"

#include "model/UserInfo.h"
#include "screens/publishing/OpenFileDialog.h"
#include "screens/publishing/PriceDialog.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "ui/GuideLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"

namespace {

constexpr int kFileRow = 3;
constexpr Size kCardSize{730, 150};
constexpr Vec2 kCardCorner{1005, 250};
// The guide's finger and bubble count from here. Its hand points up into the form from the free paper under the file
// card, so that it lies on none of the form's words while the guide speaks of all of them.
constexpr Vec2 kGuideOrigin{290, 270};

}  // namespace

UploadStoryAddLayer::UploadStoryAddLayer(bool isCharge)
    : PublishForm(isCharge ? Text::newPaidUpload : Text::newFreeUpload), isCharge_(isCharge) {
    const Vec2 field = addRow(kFileRow, "publishfile.png", Text::fileCaption);
    chooseFileButton_ =
        addButton(this, Text::chooseFile, "surebtn01.png", field + Vec2{-125, -14}, openLayer<OpenFileDialog>);

    fileCard_ = add(Node::create(), kCardCorner);
    fileCard_->setContentSize(kCardSize);
    fileCard_->add(makeNineSlice("publishwell.png", kCardSize), fileCard_->getCenter());
    fileCard_->add(makeLabel(Text::noFileChosen, TextStyle{40, Palette::kSoftBrown}.fit(600)), fileCard_->getCenter());

    guideArea_ = add(Node::create(), kGuideOrigin);
    guideArea_->setContentSize(kPageSize);
}

void UploadStoryAddLayer::onEnter() {
    UserInfo::getInstance()->uploadStoryAddLayer = this;
    offerGuide(getAncestor<UploadStoryLayer>(), GuideId::PublishForm, guideArea_);
}

void UploadStoryAddLayer::onExit() {
    // Off the screen, it hears no more replies, though it may live to the end of the step.
    auto& live = UserInfo::getInstance()->uploadStoryAddLayer;
    if (live == this) live = nullptr;
}

void UploadStoryAddLayer::showChooseFileName(const std::string& name, const std::string& path, std::int64_t size) {
    if (size > kMaxUploadMegabytes * kBytesPerMegabyte)
        return Global::showInfo(
            fmt::format("{}{}{}", Text::fileTooLargeHead, kMaxUploadMegabytes, Text::megabytesTail));
    auto media = DeviceMedia::inspect(path);
    if (!media) return Global::showInfo(Text::fileUnreadable);

    media_ = std::move(media);
    fileCard_->removeAllChildren();
    buildFileRow(fileCard_, {name, path, media_->seconds, size}, media_->type == StoryType::Video);
    if (auto* chooser = findLayer<OpenFileDialog>()) chooser->close();
}

void UploadStoryAddLayer::uploadCallback() {
    if (!checkTitle()) return;
    if (!media_) return Global::showInfo(Text::fileMissing);
    if (!checkPlace()) return;
    if (Global::isWifi()) return uploadSure();
    Global::getTip(TipKind::UploadWithoutWifi);
}

void UploadStoryAddLayer::uploadSure() {
    if (!media_) return;
    if (!isCharge_) return uploadStory(0);
    add(PriceDialog::create("", [this](int price) { uploadStory(price); }));
}

void UploadStoryAddLayer::uploadStory(int price) {
    Record::StoryInfo story = makeStory(media_->type, price);
    story.pageNum = 1;
    story.durationInfo = std::to_string(media_->seconds);
    UploadFiles files = media_->readFiles(story.storyId);
    if (files.empty()) return Global::showInfo(Text::fileUnreadable);
    publish(std::move(story), std::move(files));
}
