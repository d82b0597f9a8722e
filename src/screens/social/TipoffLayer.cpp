/*
 * Builds a form of two pages inside one panel: a list of reasons, and a text field that slides in
 * once the list has slid out. One button serves both pages, and reportPage tells sureCallback
 * whether to turn the page or to send. Sending writes the report's state and text into the form's
 * own copy of the comment. That copy is what tipoffResult later hands to the comments screen, so
 * it has to stay unchanged between the two.
 */
#include "screens/social/TipoffLayer.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/CommentForms.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/SocialParts.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr Color kGround{239, 249, 246};
constexpr Size kGroundSize{729, 400};
constexpr Vec2 kGroundPosition{42, 130};
constexpr Size kTitleBarSize{726, 85};
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(50).outlined(Palette::kBrown, 3).fit(620);
constexpr float kSureScale = 0.78f;

constexpr Size kReasonListSize{725, 320};
constexpr Vec2 kReasonListPosition{45, 135};
// Three rows of 106 come to 318, so the whole list fits its height of 320.
constexpr float kReasonHeight = 106;
// The list takes its row count from here and buildRow indexes reasonList with it, so it must not
// exceed the number of texts that initTipoffList puts there.
constexpr int kReasons = 3;
constexpr Size kReasonFrameSize{725, 104};
// The chosen card covers what shows of the row's card, inside its clear margin.
constexpr Size kChosenSize{kReasonFrameSize.width - 40, kReasonFrameSize.height - 35};
constexpr TextStyle kReasonStyle = TextStyle{40, {104, 191, 227}}.fit(680);

// Inside the pale ground, in the light well of the other forms, where the blue words read.
constexpr Size kFieldFrameSize{kGroundSize.width - 40, 340};
// Thirty less than the frame each way: a frame of 689 by 340 holds a field of 659 by 310.
constexpr Size kFieldSize{kFieldFrameSize.width - 30, 310};
constexpr int kMaxLength = TextLimit::kReport;

constexpr float kPageSeconds = 0.3f;

}  // namespace

REGISTER_SCREEN(TipoffLayer, {.open = [] {
                    UserInfo::CommentInfo comment;
                    comment.commentId = "sample";
                    comment.sendName = "Olive Owl";
                    comment.content = ScreenRegistry::kSampleText;
                    showLayer(TipoffLayer::create(comment));
                }});

TipoffLayer::TipoffLayer(const CommentInfo& comment)
    : PanelLayer(Backdrop::BlurredHubOrShade), reportedComment(comment) {
    skipEntrance();
    // The order matters: rows read reasonList, the menu and both pages hang on the bgSprite that
    // addBackGround makes, and addTipoffReason fills the ownTextNode that addTipoffList makes.
    initTipoffList();
    addBackGround();
    addMenu();
    addTipoffList();
    addTipoffReason();
}

void TipoffLayer::initTipoffList() {
    reasonList = {std::string(Text::reportReasonUnkind), std::string(Text::reportReasonSpam),
                  std::string(Text::reportReasonOther)};
}

void TipoffLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("musicbg.png"), kWinCenter);
    const Size size = bgSprite->getContentSize();
    bgSprite->add(LayerColor::create(kGround, kGroundSize), kGroundPosition);
    // The bar's middle lies its full height of 85 below the top edge, which leaves 42.5 clear
    // above it. The title label shares the point.
    const Vec2 titleBar{size.width / 2, size.height - kTitleBarSize.height};
    bgSprite->add(makeNineSlice("bluetitle.png", kTitleBarSize), titleBar);
    bgSprite->add(makeLabel(Text::reportTitleHead + reportedComment.sendName, kTitleStyle), titleBar);
}

void TipoffLayer::addMenu() {
    const Size size = bgSprite->getContentSize();
    Menu* menu = addMenuTo(bgSprite, 2);
    auto* sure = MyButton::create(Text::ok, "surebtn01.png");
    sure->setScale(kSureScale);
    addButton(menu, sure, {size.width / 2, 80}, [this] { sureCallback(); });
    addCloseButton(menu, Rect{{}, size}, [this] { close(); });
}

// The two pages slide within the panel, and what slides off it is not seen.
void TipoffLayer::addTipoffList() {
    auto* pages = bgSprite->add(ClippingNode::create(LayerColor::create(kWhite, bgSprite->getContentSize())), {}, 1);
    reasonNode = pages->add(Node::create(), {});
    reasonTable = reasonNode->add(ListView::create(
                                      kReasonListSize, kReasonHeight, [] { return kReasons; },
                                      [this](Node* row, int index) { buildRow(row, index); }),
                                  kReasonListPosition);
    reasonTable->onRowTapped = [this](int index) { rowTapped(index); };
    // Waits one panel width to the left, so that a move to the origin brings it in from the side
    // where the reasons went out.
    ownTextNode = pages->add(Node::create(), {-bgSprite->getWidth(), 0});
    ownTextNode->setVisible(false);
}

void TipoffLayer::addTipoffReason() {
    // The ground is placed by its lower left corner, so half its size is added: {42 + 364.5, 130 +
    // 200} is {406.5, 330}.
    const Vec2 middle = kGroundPosition + kGroundSize.center();
    reportEditBox = addWordsField(ownTextNode, middle,
                                  {.frame = kFieldFrameSize,
                                   .field = kFieldSize,
                                   .maxLength = kMaxLength,
                                   .placeholder = Text::reportPlaceholder});
}

void TipoffLayer::buildRow(Node* row, int index) {
    const Vec2 middle = row->getCenter();
    row->add(makeNineSlice("cellbg.png", kReasonFrameSize), middle, -2);
    // chosenReason counts from 1 and index from 0. It starts at 1, so row 0 is marked when the
    // form opens. The z-orders put this card over the row's own card and under the label.
    if (index + 1 == chosenReason) row->add(makeNineSlice("choosebg.png", kChosenSize), middle, -1);
    row->add(makeLabel(reasonList[index], kReasonStyle), middle);
    addNamePlate(row);
}

void TipoffLayer::rowTapped(int index) {
    Global::playButtonEffect();
    // A tap on the third row, index 2, makes chosenReason 3. The list has to be drawn again for
    // the mark to move, since buildRow decides where it goes.
    Selection::choose(reasonTable, chosenReason, index);
}

void TipoffLayer::sureCallback() {
    // A second tap while the pages slide is the same tap again, not a report without words.
    if (reasonNode->hasActions() || ownTextNode->hasActions()) return;
    // The first tap only turns the page. reportPage stays 1 from then on, so the next tap that
    // passes the check above sends.
    if (reportPage == 0) {
        reportPage = 1;
        return tipofflistMoveLeft();
    }
    reportedComment.tipoffStatus = ReportStatus::Reported;
    // chosenReason starts at 1 and is otherwise set only through Selection::choose, so the
    // subtraction yields a valid index: 3 reads reasonList[2].
    reportedComment.tipoffDesc = describe(reasonList[chosenReason - 1], reportEditBox->getText());
    NetworkUtil::getInstance()->updateComment(reportedComment.commentId, reportedComment.tipoffStatus,
                                              reportedComment.tipoffDesc);
    Global::getWaitTip();
}

std::string TipoffLayer::describe(const std::string& reason, const std::string& words) {
    // Emptiness is tested after tidying, so what counts is what is left of the words. "Spam" with
    // "same ad twice" gives "Spam:same ad twice"; with no words the stock text follows the colon.
    const std::string tidy = Global::tidied(words);
    return reason + ":" + (tidy.empty() ? std::string(Text::noReportDetails) : tidy);
}

void TipoffLayer::tipofflistMoveLeft() {
    // The second slide is started by the end of the first, not by a timer of its own. One of the
    // two nodes is therefore busy for the whole 0.6 s, which is what the check in sureCallback
    // relies on.
    reasonNode->runAction(Act::sequence(Act::moveTo(kPageSeconds, {-bgSprite->getWidth(), 0}, Ease::BackIn),
                                        Act::call([this] { tipoffReasonMoveRight(); })));
}

void TipoffLayer::tipoffReasonMoveRight() {
    reasonNode->setVisible(false);
    ownTextNode->setVisible(true);
    ownTextNode->runAction(Act::moveTo(kPageSeconds, {}, Ease::BackOut));
}

void TipoffLayer::tipoffResult(bool ok) {
    answerSent(this, ok, [this] {
        // The comments screen is looked up only now, and may be gone; then there is nothing to
        // tell.
        if (auto* comments = findLayer<CommentLayer>()) comments->tipoffSumbitSuccess(reportedComment);
    });
}
