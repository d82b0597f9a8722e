/*
 * Shows the talk with one friend, sends text and emoticons, and takes in the messages that a poll
 * brings for any friend. A message going out is built, written to the local database, shown and
 * only then sent as a friend event. Coming in, receiveEvents turns events into messages, stores
 * them in one transaction, acknowledges them and hands those of the open talk to the screen. The
 * list reads chatInfoList directly, so each change to that vector is followed by showNewest, which
 * reloads the rows and scrolls to the end.
 */
#include "screens/social/ChatLayer.h"

#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/DialogLabel.h"
#include "screens/social/SocialParts.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"

namespace {

constexpr Size kTableSize{750, 580};
constexpr Vec2 kTablePosition{300, 120};
constexpr float kRowWidth = 750;
// A head's frame is 152 high; the rows keep a little room between two of them.
constexpr float kMinRowHeight = 168;
// Room above a bubble, to the one before it.
constexpr float kRowGap = 40;
// Counts bytes, not characters: in UTF-8, 100 characters of three bytes each make 300 and are
// refused.
constexpr std::size_t kMaxTextBytes = 256;
constexpr Size kHeadSize{128, 128};
constexpr float kOwnHeadX = 670;
constexpr float kPartnerHeadX = 80;
// The right end of an own bubble. The head beside it is 128 wide around x 670 and so begins at
// 606.
constexpr float kOwnBubbleEnd = 600;
constexpr float kPartnerBubbleX = 140;

constexpr Vec2 kLookPanelCorner{393, 123};
// The emoticon panel has two rows, so it holds 14 at most.
constexpr int kLooksInRow = 7;
constexpr float kLookMargin = 30;
// Two rows of emoticons stand in the middle of the panel, clear of its border.
constexpr float kLookFirstRowY = 128;
constexpr float kLookSecondRowY = 52;
constexpr float kLookCloseSeconds = 0.2f;
constexpr ZOrder kLookZOrder = 12;

// The whole text has to be a number: "12" gives 12, while "12a", an empty text and a number too
// large for int give 0. A minus sign is accepted, so callers that need a count must clamp it.
int numberOr0(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Any number other than the voice and emoticon kinds becomes Text, so a kind unknown here still
// shows its content.
ChatKind kindOf(std::string_view text) {
    const int kind = numberOr0(text);
    return kind == static_cast<int>(ChatKind::Voice) || kind == static_cast<int>(ChatKind::Emoticon)
               ? static_cast<ChatKind>(kind)
               : ChatKind::Text;
}

}  // namespace

// Ids become part of a voice recording's file name, so dots, slashes and anything else outside
// ASCII letters, digits, "_" and "-" are refused, as is an empty id.
bool ChatLayer::isPlainId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

// The reverse of sendEvent: useridb is the sender, msg1 the content, msg2 the kind and msg3 the
// seconds. Only an id that is not plain refuses the event; bad numbers fall back to Text and to 0
// seconds.
std::optional<ChatLayer::ChatInfo> ChatLayer::fromEvent(const FriendEvent& event) {
    if (!isPlainId(event.msgId)) return std::nullopt;
    ChatInfo message{.chatId = event.msgId,
                     .sendUid = event.useridb,
                     .receiveUid = ownUid(),
                     .time = event.sendTime,
                     .content = event.msg1,
                     .kind = kindOf(event.msg2),
                     .seconds = std::max(0, numberOr0(event.msg3))};
    // A name that is no emoticon of ours reads as what it says.
    if (message.kind == ChatKind::Emoticon && !DialogLabel::isEmoticon(message.content)) message.kind = ChatKind::Text;
    return message;
}

ChatLayer::ChatLayer(const std::string& uid, const std::string& name, HeadCache heads)
    : chatUid(uid), chatName(name), headList(std::move(heads)) {
    // Read before addTableView, which lays out its rows from this vector.
    chatInfoList = MySqlite::user()->getChatInfo(chatUid);
    headList.get(ownUid());
    addBackGround();
    addTableView();
}

void ChatLayer::addBackGround() {
    chatEditBox = add(MyEditBox::create({.size = {480, 70},
                                         .maxLength = TextLimit::kChat,
                                         .placeholder = Text::chatPlaceholder,
                                         .frame = "searchbg.png",
                                         .color = kWhite}),
                      {610, 70});
    chatEditBox->setPlaceholderFontColor(kWhite);
    Menu* menu = addMenuTo(this);
    addButton(menu, "lookbutton.png", {890, 70}, [this] { addLook(); })->setScale(0.8f);
    addButton(menu, "speechchatbtn.png", {325, 70}, [this] { speechCallback(); });
    addButton(menu, "sendbtn01.png", {995, 70}, [this] { sendCharacter(); });
}

void ChatLayer::addTableView() {
    // The callbacks look at chatInfoList afresh at each call, so the list needs no copy of the
    // messages, but it has to be reloaded whenever their number changes.
    chatTable = ListView::create(
        kTableSize, [this](int index) { return rowHeight(index); },
        [this] { return static_cast<int>(chatInfoList.size()); }, std::bind_front(&ChatLayer::buildRow, this));
    chatTable->setBounceable(false);
    chatTable->setEmptyNote("emptychat.png", Text::noMessagesYet, true);
    add(chatTable, kTablePosition);
    showNewest();
}

// A bubble 60 high gives max(168, 100) = 168, so the head still fits; one 200 high gives 240.
float ChatLayer::rowHeight(int index) const {
    const ChatInfo& message = chatInfoList[index];
    return std::max(kMinRowHeight, DialogLabel::heightOf(message.content, message.kind) + kRowGap);
}

void ChatLayer::buildRow(Node* row, int index) {
    const ChatInfo& message = chatInfoList[index];
    // Whoever is not this user is drawn as the partner, on the left.
    const bool isOwn = message.sendUid == ownUid();
    auto* frame = makeSprite("headbox01.png");
    const Vec2 headPosition{isOwn ? kOwnHeadX : kPartnerHeadX, frame->getHeight() / 2};
    // At -1 the head lies behind its frame, which is added after it.
    row->add(makeClippedHead(headList.get(message.sendUid), kHeadSize), headPosition, -1);
    row->add(frame, headPosition);
    auto* bubble = DialogLabel::create(message.content, isOwn ? DialogLabel::DIR::Right : DialogLabel::DIR::Left,
                                       message.kind, message.seconds, message.chatId);
    // An own bubble is placed from its right end: one 250 wide starts at 600 - 250 = 350. At y 0
    // it stands on the row's foot, so the spare height becomes the gap above it.
    row->add(bubble, {isOwn ? kOwnBubbleEnd - bubble->getWidth() : kPartnerBubbleX, 0});
}

// The foot of the newest message, also when it is taller than the view.
void ChatLayer::showNewest() {
    // The reload comes first, since the offset is taken from the height of the new rows.
    chatTable->reloadData();
    chatTable->setContentOffset({0, chatTable->maxContainerOffset().y});
}

// A poll may bring a hundred messages: they are written in one transaction, which the disk syncs once, and shown
// once. An event is acknowledged only when its message is kept, so that none is lost when the writing fails.
std::vector<ChatLayer::ChatInfo> ChatLayer::receiveEvents(const std::vector<FriendEvent>& events, ChatLayer* open) {
    NetworkUtil* network = NetworkUtil::getInstance();
    std::vector<std::string> needless;
    std::vector<ChatInfo> stored;
    {
        // The database handle lives only in this block; network requests and the screen's update
        // come after it.
        const auto database = MySqlite::user();
        const bool isKept = database->transact([&] {
            for (const FriendEvent& event : events) {
                auto message = fromEvent(event);
                if (!message) {
                    // An event that cannot be read is acknowledged all the same, or each poll
                    // could bring it again.
                    needless.push_back(event.msgId);
                    continue;
                }
                // One that comes twice in a poll is acknowledged with its first.
                if (std::ranges::count(stored, message->chatId, &ChatInfo::chatId) > 0) continue;
                // The check against `stored` has to come before this one. Inside the transaction
                // the database may already show the first copy, and its id would land in
                // `needless`, which is acknowledged even when the transaction fails.
                if (database->haveChat(message->chatId)) {
                    needless.push_back(message->chatId);
                    continue;
                }
                // Read at once only if the sender's talk is the open one. The flag also picks,
                // further down, the messages to show.
                message->isRead = open && open->getChatUid() == message->sendUid ? 1 : 0;
                // One failed insert gives up the whole batch, including the messages inserted
                // before it.
                if (!database->insertChatInfo(*message)) return false;
                stored.push_back(std::move(*message));
            }
            return true;
        });
        // After a failure nothing was kept, so clearing this stops the acknowledgements, the sound
        // and the display together.
        if (!isKept) stored.clear();
    }
    for (const std::string& id : needless) network->unUserEvent(id);
    std::vector<ChatInfo> shown;
    for (const ChatInfo& message : stored) {
        network->unUserEvent(message.chatId);
        // The event carries only the length of a recording; the sound itself is fetched by the
        // message's id, unless the file is already there.
        if (message.kind == ChatKind::Voice && !Files::exists(LocalFileLayout::chatVoice(message.chatId)))
            network->getRecord("chat_" + message.chatId + ".mp3");
        if (message.isRead == 1) shown.push_back(message);
    }
    // One sound for the whole poll, however many messages came, and also for talks that are not
    // open.
    if (!stored.empty() && UserInfo::isPlayEffectMusic()) Audio::playEffect(AppConstants::kChatEffect);
    // `open` cannot be null here: `shown` takes only messages marked as read, and that mark needs
    // an open talk.
    if (!shown.empty()) open->receiveMessages(shown);
    return stored;
}

void ChatLayer::reloadTable() {
    showNewest();
}

void ChatLayer::changeChatInfo(const std::string& uid, const std::string& name) {
    // Dropped while chatUid still names the old partner, so that a recording begun for one friend
    // does not carry over to the next.
    abandonRecording();
    chatUid = uid;
    chatName = name;
    chatInfoList = MySqlite::user()->getChatInfo(uid);
    showNewest();
}

// Expects messages of this talk that are already stored; it neither checks the sender nor writes
// them.
void ChatLayer::receiveMessages(const std::vector<ChatInfo>& messages) {
    chatInfoList.insert(chatInfoList.end(), messages.begin(), messages.end());
    showNewest();
}

// The id made here is the message's key on this device and travels as msgId, by which the receiver
// recognises a repeat. An own message counts as read from the start.
ChatLayer::ChatInfo ChatLayer::newMessage(std::string content, ChatKind kind, int seconds) const {
    return {.chatId = MySqlite::createVisitorUid(),
            .sendUid = ownUid(),
            .receiveUid = chatUid,
            .time = Global::getCompleteCurrentTime(),
            .content = std::move(content),
            .isRead = 1,
            .kind = kind,
            .seconds = seconds};
}

void ChatLayer::sendCharacter() {
    const std::string text = chatEditBox->getText();
    if (text.empty()) return;
    // Tested on the text as typed, before it is simplified: 256 bytes pass, 257 do not.
    if (text.size() > kMaxTextBytes) return Global::showInfo(Text::chatTooLong);
    const ChatInfo message = newMessage(Global::simplified(text), ChatKind::Text, 0);
    if (!store(message)) return;
    sendEvent(message);
    chatEditBox->setText("");
}

// A message that the device can't keep is neither shown nor sent, so that both sides hold the same talk; a typed one
// stays in the box for another try.
bool ChatLayer::store(ChatInfo message) {
    // The insert comes before the move, which empties the message. The parameter is a copy, so the
    // caller still has its own to send.
    if (!MySqlite::user()->insertChatInfo(message)) {
        Global::showInfo(Text::submitFailed);
        return false;
    }
    chatInfoList.push_back(std::move(message));
    showNewest();
    return true;
}

// userida is the receiver and useridb the sender. Kind and seconds go as plain decimal text, which
// numberOr0 on the other side reads only when it is a whole number.
void ChatLayer::sendEvent(const ChatInfo& message) {
    NetworkUtil::getInstance()->userEvent({.msgId = message.chatId,
                                           .userida = chatUid,
                                           .useridb = ownUid(),
                                           .type = FriendEventType::Chat,
                                           .msg1 = message.content,
                                           .msg2 = fmt::format("{}", static_cast<int>(message.kind)),
                                           .msg3 = fmt::format("{}", message.seconds),
                                           .sendTime = message.time});
}

void ChatLayer::addLook() {
    // A second press on the button while the panel is up does not stack another one over it.
    if (lookPanel_) return;
    auto* panel = makeSprite("lookbg.png");
    panel->setAnchorPoint(kAnchorBottomLeft);
    lookPanel_ = add(panel, kLookPanelCorner, kLookZOrder);
    Menu* menu = addMenuTo(panel);
    // A panel 760 wide gives (760 - 60) / 7 = 100 per emoticon, so the first stands at x 80 and
    // the second at 180.
    const float pitch = (panel->getWidth() - 2 * kLookMargin) / kLooksInRow;
    for (int number = 1; number <= DialogLabel::kEmoticonCount; ++number) {
        const std::string name = DialogLabel::emoticonName(number);
        // Numbers count from 1: number 7 is column 6 of the first row, and number 8 is column 0 of
        // the second.
        const int column = (number - 1) % kLooksInRow;
        const float y = number <= kLooksInRow ? kLookFirstRowY : kLookSecondRowY;
        addButton(menu, MyButton::create(name + ".png"), {std::floor(kLookMargin + pitch * (column + 0.5f)), y},
                  [this, name] { chooseLookCallback(name); });
    }
    // The panel claims each touch at its start so as to hear where it ends; one that ends outside
    // the panel closes it.
    panel->addTouchListener({
        .onBegan = [](const Touch&) { return true; },
        .onEnded =
            [this, panel](const Touch& touch) {
                if (!panel->containsWorldPoint(touch.location)) closeLook(panel);
            },
    });
}

void ChatLayer::closeLook(Node* panel) {
    // A running action means that the panel is closing already, and a second sequence would shrink
    // and remove it twice.
    if (panel->hasActions()) return;
    panel->runAction(Act::sequence(
        Act::together(Act::listOf(Act::scaleTo(kLookCloseSeconds, 0.03f), Act::fadeOut(kLookCloseSeconds))),
        Act::removeSelf()));
}

// The emoticon's name is the message's content, which the receiver checks against its own set. The
// panel closes even when the message could not be stored.
void ChatLayer::chooseLookCallback(const std::string& name) {
    const ChatInfo message = newMessage(name, ChatKind::Emoticon, 0);
    if (store(message)) sendEvent(message);
    if (Node* panel = lookPanel_) closeLook(panel);
}
