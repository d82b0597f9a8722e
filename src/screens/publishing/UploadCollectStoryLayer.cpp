/*
 * Gathers the members and the cover of a story set, checks them, asks for a price and hands the
 * set to the base form for publishing. Members come from a dialog and the cover from the host's
 * photo picker, whose result arrives in `showChooseFileName`. The database is asked again for the
 * members' existence and prices, since both can change while the form is open.
 */
#include "screens/publishing/UploadCollectStoryLayer.h"

#include "host/Host.h"
#include "screens/publishing/ChooseMembersDialog.h"
#include "screens/publishing/PriceDialog.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

namespace {

constexpr int kMembersRow = 3;
constexpr int kCoverRow = 4;
constexpr std::size_t kFewestMembers = 2;
constexpr Vec2 kPreviewPosition{1205, 225};
constexpr Size kPreviewSize{352, 198};

}  // namespace

UploadCollectStoryLayer::UploadCollectStoryLayer() : PublishForm(Text::newStorySet) {
    add(makeNineSlice("publishwell.png", {kPreviewSize.width + 36, kPreviewSize.height + 30}), kPreviewPosition);
    coverPreview_ = add(Node::create(), kPreviewPosition);
    coverPreview_->add(makeSprite("publishcover.png", 1.5f))->setOpacity(110);

    membersButton_ = addChoiceRow(kMembersRow, "publishmembers.png", Text::membersCaption, [this] {
        add(ChooseMembersDialog::create(members_, std::bind_front(&UploadCollectStoryLayer::setMembers, this)));
    });
    coverButton_ = addChoiceRow(kCoverRow, "publishcover.png", Text::coverCaption, [] { Host::get().openPhoto(); });
}

void UploadCollectStoryLayer::setMembers(std::vector<Record::StoryInfo> members) {
    // The parameter is a copy of its own, so dropDeletedMembers can pass `members_` itself without
    // emptying it under the move.
    members_ = std::move(members);
    if (members_.size() > 1)
        return showChoice(membersButton_, fmt::format("{}{}", members_.size(), Text::membersChosenTail));
    // No member brings the hint back, one shows its name, and more show their number.
    showChoice(membersButton_, members_.empty() ? "" : members_.front().storyName);
}

void UploadCollectStoryLayer::dropDeletedMembers() {
    const auto database = MySqlite::user();
    std::erase_if(members_, [&](const auto& member) { return !database->haveStory(member.storyId); });
    setMembers(members_);
}

void UploadCollectStoryLayer::showChooseFileName(const std::string& name, const std::string& path) {
    const Image picture = Image::load(path);
    // Leaves before anything is changed, so an earlier cover and its preview stay.
    if (picture.isEmpty()) return Global::showInfo(Text::coverUnreadable);

    // The shrunk picture is what gets uploaded; the preview below is loaded from the file and only
    // scaled.
    cover_ = shrunkToCover(picture);
    showChoice(coverButton_, name);
    coverPreview_->removeAllChildren();
    Global::setScale(coverPreview_->add(Sprite::create(path)), kPreviewSize);
}

int UploadCollectStoryLayer::getChooseStoryTotalPrice() const {
    const auto database = MySqlite::user();
    int total = 0;
    for (const auto& member : members_) total += database->getStoryPrice(member.storyId);
    return total;
}

void UploadCollectStoryLayer::uploadCallback() {
    if (!checkTitle()) return;
    if (members_.size() < kFewestMembers) return Global::showInfo(Text::membersMissing);
    if (cover_.isEmpty()) return Global::showInfo(Text::coverMissing);
    // Checked after the form's own fields, so the limit screen comes up only for a set that is
    // otherwise complete.
    if (!checkPlace()) return;

    const auto hint = fmt::format("{}{}", Text::membersPriceHead, getChooseStoryTotalPrice());
    add(PriceDialog::create(hint, [this](int price) { uploadChargeStoryCallback(price); }));
}

void UploadCollectStoryLayer::uploadChargeStoryCallback(int price) {
    Record::StoryInfo set = makeStory(StoryType::StorySet, price);
    // The set carries its members as ids joined by commas, in the order of `members_`: starting
    // from an empty text, a and b give "a,b".
    for (const auto& member : members_) set.storyInfo += (set.storyInfo.empty() ? "" : ",") + member.storyId;
    publish(set, {makeCoverFile(set.storyId, cover_)});
}
