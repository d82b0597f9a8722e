/*
 * Ties the tables, links and shelves of one data folder together and brings their database up to
 * date. The constructor names each table and says how a record yields its keys and columns.
 * `prepare` then creates the tables, puts older rows again under their present keys and imports
 * the world, all in one transaction. Rows in the settings table mark which of these steps are
 * done, so a later start skips them.
 */
#include "server/store/Store.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/Random.h"

namespace Server {
namespace {

constexpr char kWorldSetting[] = "world";
constexpr char kSupportsSetting[] = "supports";
constexpr char kUsersSetting[] = "users";

template <class Kind>
Keys byNumber(const Kind& record) {
    return {std::to_string(record.id)};
}

// These two carry no id, and two may be equal in every field.
Keys rewardKeys(const RewardInfo& reward) {
    // The id isn't part of the reward, so it can't be worked out again from an equal one.
    return {Ids::createRecordId(), reward.uid, reward.storyId};
}

Keys withdrawalKeys(const FundsInfo& withdrawal) {
    return {Ids::createRecordId(), withdrawal.uid};
}

// A table that has no file in the world stays empty.
template <class Kind>
bool import(Table<Kind>& table, const std::string& folder) {
    const auto path = folder + table.name() + ".json";
    if (!Files::exists(path)) return true;
    // The whole file is parsed before the first `add`, so a list that can't be read adds no
    // record.
    const auto records = Wire::parseList<Kind>(Files::read(path));
    if (!records) {
        Log::error("server: cannot read {}", path);
        return false;
    }
    // `add` refuses an id that is there, so of two records with the same id the first stays.
    for (const auto& record : *records) table.add(record);
    return true;
}

// What the listings select and sort by. Store.h names them.
constexpr Column<StoryInfo> kStoryColumns[] = {
    column<&StoryInfo::isShow>("shown"),
    column<&StoryInfo::status>("status"),
    column<&StoryInfo::upNum>("likes"),
    column<&StoryInfo::updateTime>("updateTime"),
    column<&StoryInfo::rewardMoney>("rewardMoney"),
    column<&StoryInfo::recommendStatus>("recommendation"),
    column<&StoryInfo::daily>("daily"),
    column<&StoryInfo::mark>("mark"),
    {"tags", Affinity::Text, [](const StoryInfo& story) { return fmt::format(",{},", fmt::join(story.tagList, ",")); }},
    {"name", Affinity::Text, [](const StoryInfo& story) { return searchForm(story.storyName); }},
};

constexpr Column<CommentInfo> kCommentColumns[] = {
    column<&CommentInfo::type>("kind"),
    {"receiver", Affinity::Text,
     [](const CommentInfo& note) {
         // For a rating this equals the subject key. For other comments the subject is the story,
         // and this is the story's owner.
         return note.type == CommentType::Rating ? note.receiveCommentUid : note.receiveStoryUid;
     }},
};

// The affinity is written out as Integer here, where column<> would take it from the type of the
// field.
constexpr Column<UserData> kUserColumns[] = {
    {"hallOfFame", Affinity::Integer, [](const UserData& user) { return Columns::text(user.isHallOfFameUser); }},
    {"psychologyTeacher", Affinity::Integer,
     [](const UserData& user) { return Columns::text(user.isPsychologyTeacher); }},
    {"storyTeacher", Affinity::Integer, [](const UserData& user) { return Columns::text(user.isCommentTeacher); }},
};

// The owner key of an invitation is the teacher, so the parent needs a column, and an index on it,
// to be searched by.
constexpr Column<InviteTeacherInfo> kInvitationColumns[] = {
    column<&InviteTeacherInfo::uid>("parent"),
    column<&InviteTeacherInfo::status>("status"),
};

constexpr Column<CrowdfundingStrInfo> kProjectColumns[] = {
    column<&CrowdfundingStrInfo::status>("status"),
};

}  // namespace

std::string searchForm(std::string_view name) {
    std::string form(name);
    // This goes byte by byte, and in the "C" locale bytes above 127 stay as they are. Without the
    // cast a negative char would be undefined behaviour in std::tolower.
    for (auto& letter : form) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return form;
}

// Members are built in the order of their declaration, not of this list. The tables and links take
// a reference to `database`, and `headArchive` is given `heads`, so both must stay declared before
// their users.
Store::Store(const std::string& folder, std::string recordKey)
    : recordKey(std::move(recordKey)),
      database(folder + "server.sqlite"),
      users(database, "users",
            [](auto& user) {
                // Owner and subject hold two names here, which gives both an index: `of` finds
                // users by `secondName`, and `about` by the search form of the shown name. What is
                // passed to `about` must go through searchForm first.
                return Keys{user.uid, user.secondName, searchForm(user.shownName())};
            },
            kUserColumns, {"hallOfFame", "psychologyTeacher", "storyTeacher"}),
      stories(database, "stories",
              [](auto& story) {
                  return Keys{story.storyId, story.uid};
              },
              kStoryColumns,
              {"shown, status, likes", "shown, status, updateTime", "shown, status, rewardMoney",
               "shown, status, recommendation"}),
      tags(database, "tags", byNumber),
      comments(database, "comments",
               [](auto& note) {
                   const bool isRating = note.type == CommentType::Rating;
                   return Keys{note.commentId, note.sendUid, isRating ? note.receiveCommentUid : note.receiveStoryId};
               },
               kCommentColumns, {"receiver"}),
      rewards(database, "rewards", rewardKeys),
      likes(database, "likes",
            [](auto& like) {
                // One row for each user and story, so liking twice can't count twice. The leading
                // length keeps pairs apart: "a:b" with "c" gives "3:a:b:c", but "a" with "b:c"
                // gives "1:a:b:c".
                return Keys{pairId(like.upUid, like.storyId), like.upUid};
            }),
      browsed(database, "browsed",
              [](auto& seen) {
                  return Keys{pairId(seen.browseUid, seen.storyId), seen.browseUid};
              }),
      events(database, "events",
             [](auto& event) {
                 // The message id alone wouldn't do, since the same message can be kept for
                 // several users. As the subject it finds all their copies.
                 return Keys{pairId(event.userida, event.msgId), event.userida, event.msgId};
             }),
      invitations(database, "invitations",
                  [](auto& invitation) {
                      return Keys{invitation.inviteId, invitation.expertUid};
                  },
                  kInvitationColumns, {"parent"}),
      orders(database, "orders",
             [](auto& order) {
                 return Keys{order.orderId, order.uid, order.incomeUid};
             }),
      boughtStories(database, "boughtStories",
                    [](auto& sale) {
                        return Keys{pairId(sale.buyUid, sale.storyId), sale.buyUid};
                    }),
      boughtGoods(database, "boughtGoods",
                  [](auto& good) {
                      return Keys{pairId(good.uid, good.shopPropId), good.uid};
                  }),
      withdrawals(database, "withdrawals", withdrawalKeys),
      goods(database, "goods", [](auto& good) { return Keys{std::to_string(good.propId)}; }),
      projects(
          database, "projects",
          [](auto& project) {
              return Keys{project.crowdfundingId, project.uid};
          },
          kProjectColumns),
      supports(database, "supports",
               [](auto& gift) {
                   // A user has one row per project: for a second gift `add` returns false, and
                   // `put` replaces the first.
                   return Keys{pairId(gift.supportUid, gift.crowdfundingId), gift.supportUid, gift.crowdfundingId};
               }),
      signIns(database, "signIns",
              [](auto& day) {
                  // The time is part of the id, so a user has one row for each distinct
                  // `signInTime`.
                  return Keys{pairId(day.uid, day.signInTime), day.uid};
              }),
      books(database, "books", [](auto& book) { return Keys{std::to_string(book.readId)}; }),
      prizes(database, "prizes", byNumber),
      tips(database, "tips", byNumber),
      friends(database, "friends"),
      friendRequests(database, "friendRequests"),
      blocks(database, "blocks"),
      takenPrizes(database, "takenPrizes"),
      storyVersions(database, "storyVersions"),
      rewardOrders(database, "rewardOrders"),
      waitingRewards(database, "waitingRewards"),
      waitingPurchases(database, "waitingPurchases"),
      usedOrders(database, "usedOrders"),
      heads(folder + "heads/"),
      media(folder + "media/"),
      bookFiles(folder + "books/"),
      updates(folder + "update/"),
      appPackages(folder + "softfile/"),
      headArchive(heads, folder + "cache/") {}

bool Store::prepare(const std::string& worldFolder) {
    bool isImported = true;
    const bool isStored = database.transaction([&] {
        // This comes first, because the steps below read their marks from it, even in a new
        // database.
        database.run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
        const auto create = [](auto&... tables) { (tables.create(), ...); };
        create(users, stories, tags, comments, rewards, likes, browsed, events, invitations, orders, boughtStories,
               boughtGoods, withdrawals, goods, projects, supports, signIns, books, prizes, tips);
        create(friends, friendRequests, blocks, takenPrizes, storyVersions, rewardOrders, waitingRewards,
               waitingPurchases, usedOrders);
        // Supports were once kept without their project as the subject.
        if (setting(kSupportsSetting).empty()) {
            // `put` works out the keys and columns afresh from the record. The id is unchanged, so
            // the row is replaced and keeps its arrival. In a new database the loop has nothing to
            // do and just the mark is set.
            for (const auto& support : supports.all()) supports.put(support);
            // Only whether the mark is empty is ever tested, so its wording is free, but it must
            // not be empty.
            setSetting(kSupportsSetting, "by project");
        }
        // And users without their names, and ratings without the teacher that they rate.
        if (setting(kUsersSetting).empty()) {
            // This needs a mark of its own: a database that already has the one for supports must
            // still pass through here once.
            for (const auto& user : users.all()) users.put(user);
            for (const auto& comment : comments.all()) comments.put(comment);
            setSetting(kUsersSetting, "by name");
        }
        // Without a world folder no mark is set, so one that turns up at a later start is still
        // imported. After that, changes to its files have no effect.
        if (Files::isFolder(worldFolder) && setting(kWorldSetting).empty()) isImported = importWorld(worldFolder);
        return isImported;
    });
    return isStored && isImported;
}

// `folder` must end with "/", since file names are appended to it as text: the table "users" is
// read from folder + "users.json". The && chain stops at the first part that fails.
bool Store::importWorld(const std::string& folder) {
    // The mark belongs to the same transaction as the imported rows, so they are kept or undone
    // together. Copied files are outside it, but a repeated import simply overwrites them.
    setSetting(kWorldSetting, "imported");
    const auto importAll = [&](auto&... tables) { return (import(tables, folder) && ...); };
    return importAll(users, stories, tags, comments, rewards, goods, projects, books, prizes, tips) &&
           heads.copyFrom(folder + "heads") && media.copyFrom(folder + "media") && bookFiles.copyFrom(folder + "books");
}

std::string Store::setting(std::string_view name) {
    const auto values = database.run("SELECT value FROM settings WHERE name = ?", {name});
    // A setting stored as an empty text looks the same as one that was never set.
    return values.empty() ? "" : values.front();
}

void Store::setSetting(std::string_view name, std::string_view value) {
    // The name is the primary key, so REPLACE leaves one row per setting.
    database.run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

}  // namespace Server
