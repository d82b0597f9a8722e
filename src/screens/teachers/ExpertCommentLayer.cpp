/*
 * Lets the user rate an expert with one to five stars and a text, and sends both as one comment.
 * The rating has no variable of its own: it is the number of filled star pictures that are
 * visible, which chooseStarCallback() sets and getChooseStarNum() counts. submitCallback() fills
 * commentInfo and sends it, and the same record is still there when submitResult() passes it on to
 * the talk that lies beneath.
 */
#include "screens/teachers/ExpertCommentLayer.h"

#include "model/SensitiveWordCheck.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/CommentForms.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kStars = 5;
// The heading, the stars and the text, from the top down, apart.
constexpr Vec2 kFirstStar{710, 680};
// Star 1 stands at x 710 and star 5 at 710 + 4 * 125 = 1210, so the row is centred on 960.
constexpr float kStarPitch = 125;
constexpr float kStarScale = 0.9f;
// Marks the filled picture inside a star's button. The buttons carry their numbers 1 to 5 as tags,
// which chooseStarCallback() compares with the number tapped.
constexpr int kFilledTag = 10;
constexpr Vec2 kHeading{kWinCenter.x, 800};
// The button stands inside the dialog's foot, above its border.
constexpr float kSubmitRise = 90;
constexpr Vec2 kTextPosition{kWinCenter.x, 470};
constexpr Size kTextFrame{900, 290};
// Smaller than the frame by 30 each way, so the text keeps 15 clear of the frame on every side if
// both share a centre.
constexpr Size kTextBox{870, 260};
constexpr int kMostCharacters = TextLimit::kTeacherComment;

}  // namespace

REGISTER_SCREEN(ExpertCommentLayer, {.open = [] { showLayer(ExpertCommentLayer::create("willow", "Ms Willow")); }});

// The background has to come first, because addMenu() reads the bounds of tipSprite to place the
// submit and close buttons.
ExpertCommentLayer::ExpertCommentLayer(const std::string& expertUid, const std::string& expertName)
    : PanelLayer(Backdrop::BlurredHubOrShade), expertUid(expertUid), expertName(expertName) {
    addBackground();
    addMenu();
    addEditBox();
}

void ExpertCommentLayer::addBackground() {
    tipSprite = panel_->add(makeSprite("tipbg.png", 2), kWinCenter);
    panel_->add(makeSprite("expertdesc.png", 1.5f), kHeading);
}

void ExpertCommentLayer::addMenu() {
    Menu* menu = addMenuTo(panel_, 1);
    for (int number = 1; number <= kStars; ++number) {
        auto* star = addButton(menu, "star03.png", kFirstStar + Vec2{kStarPitch * (number - 1), 0},
                               [this, number] { chooseStarCallback(number); });
        star->setTag(number);
        star->setScale(kStarScale);
        // The filled picture lies over the empty star and is not hidden here, so the dialog opens
        // with all five filled, and a user who taps none gives 5.
        star->add(makeSprite("star02.png"), star->getCenter())->setTag(kFilledTag);
        starList.push_back(star);
    }
    // Measured from the dialog's scaled bounds, so the button follows if the background's scale is
    // changed.
    const Vec2 submitPosition{kWinCenter.x, tipSprite->getBoundingBox().minY() + kSubmitRise};
    addButton(menu, Text::submit, "surebtn01.png", submitPosition, [this] { submitCallback(); });
    addCloseButton(menu, tipSprite->getBoundingBox(), [this] { removeFromParent(); });
}

void ExpertCommentLayer::addEditBox() {
    editBox = addWordsField(panel_, kTextPosition,
                            {.frame = kTextFrame,
                             .field = kTextBox,
                             .maxLength = kMostCharacters,
                             .placeholder = Text::commentPlaceholder});
}

// A tap fills the stars up to the one tapped, so that a rating is never 0.
void ExpertCommentLayer::chooseStarCallback(int number) {
    // After a tap on 3, the pictures in stars 1 to 3 are visible and those in 4 and 5 hidden.
    // Tapping a lower star later takes the higher ones away again.
    for (MyButton* star : starList) star->getChildByTag(kFilledTag)->setVisible(star->getTag() <= number);
}

int ExpertCommentLayer::getChooseStarNum() const {
    return static_cast<int>(std::ranges::count_if(
        starList, [](const MyButton* star) { return star->getChildByTag(kFilledTag)->isVisible(); }));
}

// The text is checked against the word list before anything is filled in. Without a usable text
// the user gets a message, nothing is sent and the dialog stays open with its stars as they were.
void ExpertCommentLayer::submitCallback() {
    Global::playButtonEffect();
    SensitiveWordCheck words;
    words.LoadWordsFromGBKFile();
    auto text = preparedWords(editBox->getText(), words);
    if (!text) return Global::showResultInfo(Text::commentMissing, this);
    // ownComment() replaces the whole record, so the receiver, the type and the stars have to be
    // set after it.
    commentInfo = ownComment(std::move(*text));
    commentInfo.receiveName = expertName;
    commentInfo.receiveCommentUid = expertUid;
    commentInfo.type = CommentType::Rating;
    commentInfo.starNum = getChooseStarNum();
    NetworkUtil::getInstance()->saveComment(commentInfo);
    Global::getWaitTip();
}

// The talk is looked up only when the callback runs, and may no longer be there; the comment is
// then not handed on.
void ExpertCommentLayer::submitResult(bool ok) {
    answerSent(this, ok, [this] {
        if (auto* talk = findLayer<ExpertTalkLayer>()) talk->saveCommentSuccess(commentInfo);
    });
}
