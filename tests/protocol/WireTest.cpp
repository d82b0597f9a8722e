/*
 * Checks how records turn into JSON and back through the functions in Wire. The form test writes
 * each listed record with its initial values and reduces the text to member names and kinds, then
 * fills the same type with distinct values and expects an equal record after a round trip. The
 * later tests feed hand-written JSON to parseRecord and parseList: wrong types, foreign list
 * elements, overlong texts and texts that do not parse. Both parsers give an optional, which stays
 * empty when the text lacks the outer shape asked for.
 */
#include <gmock/gmock.h>

#include <limits>
#include <regex>

#include <fmt/format.h>

#include "model/ListFormats.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "protocol/wire/Json.h"
#include "support/LogCapture.h"

using namespace testing;

namespace {

// Every field gets a value of its own.
template <class AnyRecord>
AnyRecord filled() {
    AnyRecord record;
    int number = 0;
    forEachField(record, [&]<class Value>(std::string_view name, Value& value) {
        // The count goes up before isGet is skipped, so a field's number is its place in the
        // record. isGet keeps its initial value because it does not travel: with another value,
        // the record that comes back could not be equal.
        ++number;
        if (name == "isGet") return;
        // The text holds what a writer must escape or keep whole: a quote, a backslash, a line
        // break and a character of three UTF-8 bytes.
        if constexpr (std::is_same_v<Value, std::string>) {
            value = std::to_string(number % 100) + "\"\\&+\n熊";  // Short enough for every field's bound.
        } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
            // The number stands twice, so that a reader which sorted the list or dropped
            // duplicates would be caught: field 52 gives 52, 7001, 52.
            value = {number, 7001, number};
        } else {
            // A quarter has an exact binary form, so a double comes back equal. In an integer
            // field the cast drops it: field 7 gives 7.25 or 7.
            value = static_cast<Value>(number + 0.25);
        }
    });
    return record;
}

// The members in order. A text is marked "$", a number with a fraction "." and an array "[".
std::string shapeOf(const std::string& json) {
    // The kind of value decides which group matches: 2 for a quote, 3 for a bracket, 4 for the
    // point after the digits. Null, true or a negative number matches nothing, and its member
    // would be absent from the shape. For example, "id":0,"name":"","rewardMoney":0.0,"tagList":[]
    // becomes id name$ rewardMoney. tagList[
    static const std::regex member(R"re("(\w+)":(?:(")|(\[)|\d+(\.)?))re");
    std::string shape;
    for (std::sregex_iterator match(json.begin(), json.end(), member); match != std::sregex_iterator(); ++match) {
        shape +=
            (shape.empty() ? "" : " ") + match->str(1) + ((*match)[2].matched ? "$" : match->str(3) + match->str(4));
    }
    return shape;
}

template <class AnyRecord>
void expectForm(const std::string& shape) {
    EXPECT_EQ(shapeOf(Wire::toJson(AnyRecord())), shape);
    const auto record = filled<AnyRecord>();
    // The optional equals the record only if it holds one, so a text that does not parse fails
    // here too. The shape in the message tells which record it was.
    EXPECT_TRUE(Wire::parseRecord<AnyRecord>(Wire::toJson(record)) == record) << shape;
}

}  // namespace

// The shape is compared as one string, so a member that is added, renamed, moved or changed
// between whole and fractional must be changed here as well.
TEST(Wire, EachRecordHasItsMembersInOrderAndComesBackTheSame) {
    expectForm<UserInfo::UserData>(
        "id uid$ name$ brief$ briefStatus cardId$ cardName$ birthday$ phone$ email$ address$ cashPassword$ isCheck "
        "isVIP VIPexpireTime$ level starNum diamondNum storyNum uploadStoryNum rewardMoney. onLine haveAD signStatus "
        "signTime$ isBlackUser isHallOfFameUser isPsychologyTeacher isCommentTeacher price isInviteTeacher waitCount "
        "maxRecordDuration maxStoryPage maxUploadStoryNum giftStarNum giftDiamondNum buyGiftNum buyGiftTime$ realname$ "
        "identifyId$ secondName$ showName isCheckUser defPass defRecommend defDays defBoutique wheatNum propList[");
    expectForm<UserInfo::StoryInfo>(
        "uid$ name$ storyId$ storyName$ storyBrief$ storyBgId pageNum storyInfo$ durationInfo$ upNum readNum repostNum "
        "commentNum verdict$ createTime$ updateTime$ status rewardTimes rewardMoney. type result isCharge score price "
        "tagList[ isShow recommendStatus mark daily designResolution imageBookInfo$");
    expectForm<UserInfo::StoryTagInfo>("id name$");
    expectForm<UserInfo::CommentInfo>(
        "commentId$ title$ content$ createTime$ sendUid$ sendName$ receiveStoryId$ receiveStoryUid$ receiveCommentId$ "
        "receiveCommentUid$ type tipoffStatus tipoffDesc$ starNum");
    expectForm<UserInfo::RewardInfo>("storyId$ storyName$ uid$ rewardUid$ rewardName$ rewardMoney. time$");
    expectForm<FriendEvent>(
        "msgId$ userida$ useridb$ useridbName$ useridbScore useridbLevel type result handle msg1$ msg2$ msg3$ "
        "sendTime$");
    expectForm<UserNexus>("userida$ useridb$ type result");
    expectForm<UserInfo::InviteTeacherInfo>("inviteId$ storyId$ uid$ expertUid$ inviteTime$ status");
    expectForm<UserInfo::WaitPeopleInfo>("uid$ waitCount");
    expectForm<UserInfo::OrderInfo>(
        "orderId$ uid$ desc1$ desc2$ count money time$ type result incomeUid$ incomeMoney platformType payType");
    expectForm<UserInfo::BuyStoryInfo>("storyId$ uid$ buyUid$ buyTime$ type");
    expectForm<UserInfo::FundsInfo>("uid$ money status createTime$");
    expectForm<UserInfo::ShopPropInfo>("uid$ shopPropId");
    expectForm<UserInfo::PropInfo>(
        "propId propName$ price desc$ info$ photoInfo$ type coinType isVipDiscount discountPrice");
    expectForm<UserInfo::CrowdfundingStrInfo>(
        "crowdfundingId$ uid$ name$ title$ desc$ itemDescList$ verdict$ submitTime$ status money startTime$ endTime$");
    expectForm<UserInfo::CrowdfundingSupportInfo>(
        "supportUid$ crowdfundingId$ crowdfundingTitle$ crowdfundingUid$ crowdfundingName$ result");
    expectForm<UserInfo::UpInfo>("storyId$ uid$ upUid$");
    expectForm<UserInfo::BrowseStoryInfo>(
        "storyId$ storyName$ storyInfo$ storyBgId storyType browseUid$ browseTime$ status isCharge designResolution "
        "imageBookInfo$");
    expectForm<UserInfo::SignInInfo>("uid$ signInTime$");
    expectForm<UserInfo::ReadStoryInfo>(
        "readId title$ fileId$ isCharge type price coinType isVipDiscount discountPrice");
    expectForm<UserInfo::PrizeInfo>("id type prizeDesc$ startTime$ endTime$ rate promptly propType");
    expectForm<UserInfo::DailyTipInfo>("id tip$");
}

TEST(Wire, AnEventIsPostedAndChangedWithFewerMembers) {
    // Unlike the full form of FriendEvent above, the posted one leaves out useridbName,
    // useridbScore and useridbLevel.
    EXPECT_EQ(shapeOf(Wire::toPostedJson({})),
              "msgId$ userida$ useridb$ type result handle msg1$ msg2$ msg3$ sendTime$");
    EXPECT_EQ(shapeOf(Wire::toChangedJson({})), "userida$ useridb$ type result");
}

TEST(Wire, WritesCompactlyWithPlainUtf8AndAFraction) {
    // The amount is whole on purpose: 5 must still go out as 5.0.
    UserInfo::RewardInfo reward{.storyName = "小熊 \"Bo\"\n", .rewardMoney = 5};
    EXPECT_EQ(Wire::toJson(std::vector{reward}),
              R"([{"storyId":"","storyName":"小熊 \"Bo\"\n","uid":"","rewardUid":"","rewardName":"",)"
              R"("rewardMoney":5.0,"time":""}])");

    // JSON has no way to write infinity, so the writer puts 0.0 and the text stays readable.
    reward.rewardMoney = std::numeric_limits<double>::infinity();
    EXPECT_THAT(Wire::toJson(reward), HasSubstr(R"("rewardMoney":0.0,)"));
}

TEST(Wire, AMissingOrMistypedMemberKeepsItsInitialValue) {
    // Each mistyped value stands for another mismatch: a number for a text, a text for a number,
    // 2^32 for an int, a fraction for a whole number, an object for a number. The whole 2 is
    // accepted for the fractional rewardMoney, and an unknown member is passed over.
    const auto story = Wire::parseRecord<UserInfo::StoryInfo>(
        R"({"uid":7,"name":null,"storyId":"s1","pageNum":"3","upNum":4294967296,"readNum":1.5,"status":{},)"
        R"("rewardMoney":2,"tagList":[22,"x",null,27],"unknown":[[]]})");
    // In an array only the mistyped elements are dropped: 22, "x", null, 27 becomes 22, 27.
    EXPECT_EQ(story, (UserInfo::StoryInfo{.storyId = "s1", .rewardMoney = 2, .tagList = {22, 27}}));
    EXPECT_EQ(Wire::parseRecord<UserInfo::StoryInfo>(R"({"tagList":null})"), UserInfo::StoryInfo());
}

TEST(Wire, AListKeepsItsOrderAndOnlyItsObjects) {
    using Tag = UserInfo::StoryTagInfo;
    // The number, the null and the inner array leave no empty records behind, and the second tag
    // lacks a name but still counts.
    EXPECT_THAT(Wire::parseList<Tag>(R"([{"id":9,"name":"b"},3,null,[],{"id":1}])"),
                Optional(ElementsAre(Tag{9, "b"}, Tag{1, ""})));
}

TEST(Wire, ListedUsersOwnNothingAndNoPrizeArrivesCollected) {
    // parseList empties propList, whereas parseRecord keeps it, as the round trip of UserData
    // above needs.
    EXPECT_THAT(Wire::parseList<UserInfo::UserData>(R"([{"propList":[1]}])").value().at(0).propList, IsEmpty());
    EXPECT_EQ(Wire::parseRecord<UserInfo::PrizeInfo>(R"({"isGet":1})").value().isGet, 0);
}

// A friend's nickname of 300,000 characters took 15 s and 2 GB to list. What the app reads is cut, to what a user can
// type, and what fits stays as it is; the server keeps what it stored whole.
TEST(Wire, ATextLongerThanAUserCanTypeArrivesCut) {
    const auto repeated = [](std::string_view piece, std::size_t times) {
        std::string text;
        for (std::size_t time = 0; time < times; ++time) text += piece;
        return text;
    };
    // The text is put in without escaping, so callers must pass what may stand between JSON
    // quotes.
    const auto member = [](std::string_view name, const std::string& text) {
        return fmt::format(R"({{"{}":"{}"}})", name, text);
    };
    // The first argument only tells the compiler which record to parse. Its value is not used.
    const auto arrived = []<class AnyRecord>(const AnyRecord&, const std::string& json) {
        return Wire::parseRecord<AnyRecord>(json, "test", Wire::Texts::Cut).value();
    };
    const auto users = Wire::parseList<UserInfo::UserData>("[" + member("name", repeated("a", 300'000)) + "]", "test",
                                                           Wire::Texts::Cut);
    // The bound counts wide characters, and a letter takes half of one. That leaves room for 2 *
    // kNickname letters, of which the dots take 3.
    EXPECT_EQ(users.value().at(0).name, repeated("a", 2 * TextLimit::kNickname - 3) + "...");
    EXPECT_EQ(Wire::parseRecord<UserInfo::UserData>(member("name", repeated("a", 9)))->name, repeated("a", 9));

    EXPECT_EQ(arrived(UserInfo::UserData(), member("secondName", repeated("熊", 8))).secondName, repeated("熊", 8));
    // The dots need one and a half wide places, so two cats make way for them and half a place
    // stays free.
    EXPECT_EQ(arrived(UserInfo::CommentInfo(), member("content", repeated("🐱", 500))).content,
              repeated("🐱", TextLimit::kTeacherComment - 2) + "...");
    // One letter too many costs four: 49 become 45 and the dots, which makes 48 again.
    EXPECT_EQ(arrived(UserInfo::StoryInfo(), member("storyName", repeated("b", 49))).storyName,
              repeated("b", 45) + "...");
    EXPECT_EQ(arrived(UserInfo::CrowdfundingStrInfo(), member("title", repeated("c", 21))).title,
              repeated("c", 17) + "...");
    EXPECT_EQ(arrived(FriendEvent(), member("msg1", repeated("d", 301))).msg1, repeated("d", 297) + "...");
    EXPECT_EQ(arrived(UserInfo::ChatInfo(), member("chatId", repeated("7", 129))).chatId, repeated("7", 125) + "...");
    // As in an edit box, a letter takes half the room of a wide character, and neither is ever split.
    EXPECT_EQ(arrived(UserInfo::StoryInfo(), member("name", "\\u00ff" + repeated("熊", 9))).name, "ÿ熊熊熊熊熊熊...");
    // A layout is bounded by its own reader, and travels whole.
    EXPECT_EQ(arrived(UserInfo::StoryInfo(), member("storyInfo", repeated("4,1,1,0,100/", 500))).storyInfo,
              repeated("4,1,1,0,100/", 500));

    // Both the number of items and the length of each are bounded here: a thousand items of a
    // thousand letters go in.
    const auto items = Global::analyzeCrowdfundingItemInfo(repeated(repeated("e", 1'000) + "||", 1'000));
    // This has to stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(items.size(), std::size_t(TextLimit::kWishItems));
    EXPECT_EQ(items.back().desc, repeated("e", 37) + "...");
}

TEST(Wire, OnlyATextThatDoesNotParseIsLogged) {
    using Tag = UserInfo::StoryTagInfo;
    LogCapture log;
    // An object where a list is asked for, or the reverse, is valid JSON: the result is empty, but
    // nothing is logged.
    EXPECT_FALSE(Wire::parseList<Tag>("{}", "shape"));
    EXPECT_FALSE(Wire::parseRecord<Tag>("[{}]", "shape"));
    EXPECT_FALSE(Wire::parseList<Tag>({}, "empty"));
    // Half a million open brackets must end in an ordinary parse error and not exhaust the stack.
    EXPECT_FALSE(Wire::parseList<Tag>(std::string(500'000, '['), "deep"));
    // ElementsAre allows no further entries, which proves that the two calls tagged "shape" stayed
    // silent.
    EXPECT_THAT(log.errors, ElementsAre("parse Json Error:empty--->1", StartsWith("parse Json Error:deep--->")));
}
