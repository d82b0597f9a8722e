/*
 * Runs one operator command given as words. operate finds it in kCommands, checks the number of
 * arguments and calls its function inside a database transaction, which is rolled back unless the
 * outcome says that it succeeded. Functions that edit a record by its id go through change(),
 * which also words the failure for an unknown id. Templates let one function serve several
 * commands that differ only in a field or a status.
 */
#include "server/operator/Operator.h"

#include <fmt/chrono.h>

#include <ranges>

#include "model/Clock.h"
#include "model/Dates.h"
#include "server/methods/Methods.h"
#include "server/methods/Stories.h"
#include "server/methods/Users.h"
#include "server/operator/Updates.h"

namespace Server {
namespace {

// Optional arguments that were left out are empty.
using Arguments = std::vector<std::string>;

constexpr char kFarFuture[] = "2099-12-31 23:59:59";

// Each of these fields is also in kServersOwn of UserMethods.cpp, so an app that uploads an older
// copy of the user can't undo the operator's choice. The field of a new role belongs in both
// lists.
constexpr std::pair<std::string_view, int Account::*> kRoles[] = {
    {"reviewer", &Account::isCheckUser},
    {"hall-of-fame", &Account::isHallOfFameUser},
    {"psychology-teacher", &Account::isPsychologyTeacher},
    {"story-teacher", &Account::isCommentTeacher},
    {"always-passed", &Account::defPass},
    {"always-recommended", &Account::defRecommend},
    {"always-daily", &Account::defDays},
    {"always-featured", &Account::defBoutique},
    {"barred", &Account::isBlackUser},
};

Outcome doneUnless(bool hasFailed, std::string reason) {
    return hasFailed ? Outcome{false, std::move(reason)} : Outcome{true};
}

// The edit runs on the record with that id. A false from the table is reported as an unknown id,
// under the table's own name.
template <class Kind, class Edit>
Outcome change(Table<Kind>& table, const std::string& id, Edit edit) {
    return doneUnless(!table.change(id, edit), fmt::format("\"{}\" is not among the {}.", id, table.name()));
}

// One line for each open question, with tabs between kind, id and name. A record can appear twice,
// such as a story that awaits review and also asks for a recommendation. When nothing waits, the
// text is empty and the command still succeeds.
Outcome listWaiting(Store& store, const Arguments&) {
    std::string lines;
    const auto add = [&](bool isWaiting, std::string_view kind, const std::string& id, const std::string& name) {
        if (isWaiting) lines += fmt::format("{}\t{}\t{}\n", kind, id, name);
    };
    for (const auto& story : store.stories.all()) {
        add(awaitsReview(story), "story", story.storyId, story.storyName);
        add(story.recommendStatus == RecommendStatus::Requested, "recommendation", story.storyId, story.storyName);
    }
    // The names printed here aren't among the fields that sealed() encrypts, so the records need
    // no unsealing.
    for (const auto& user : store.users.all()) {
        add(user.isCheck == toInt(Application::Waiting), "identity", user.uid, user.realname);
        add(user.signStatus == toInt(Application::Waiting), "contract", user.uid, user.cardName);
    }
    for (const auto& project : store.projects.all())
        add(project.status == CrowdfundingStatus::Submitted, "project", project.crowdfundingId, project.title);
    return {true, lines};
}

Outcome listUsers(Store& store, const Arguments&) {
    std::string lines;
    for (const auto& user : store.users.all()) lines += fmt::format("{}\t{}\n", user.uid, user.shownName());
    return {true, lines};
}

Outcome listStories(Store& store, const Arguments&) {
    std::string lines;
    for (const auto& story : store.stories.all()) lines += fmt::format("{}\t{}\n", story.storyId, story.storyName);
    return {true, lines};
}

// A verdict that was left out arrives as an empty text and so erases an earlier one.
template <StoryStatus status>
Outcome judgeStory(Store& store, const Arguments& arguments) {
    std::string author;
    const auto outcome = change(store.stories, arguments[0], [&](StoryInfo& story) {
        story.status = status;
        story.verdict = arguments[1];
        author = story.uid;
    });
    // Comes after the change, so that the count sees the new status, and inside the same
    // transaction, so that both are stored or neither.
    countPublicStories(store, author);
    return outcome;
}

// "feature-story ID" leaves the second argument empty, which sets the mark to 1; "off" sets it to
// 0. Any other word is refused, so a mistyped "off" doesn't set the mark.
template <int StoryInfo::*mark>
Outcome markStory(Store& store, const Arguments& arguments) {
    if (arguments[1] != "" && arguments[1] != "off") return {false, "Only \"off\" may follow the story."};
    return change(store.stories, arguments[0], [&](StoryInfo& story) { story.*mark = arguments[1].empty(); });
}

// Doesn't look at the earlier recommendStatus, so it works without a request from the author too.
Outcome recommendStory(Store& store, const Arguments& arguments) {
    return change(store.stories, arguments[0],
                  [](StoryInfo& story) { story.recommendStatus = RecommendStatus::Rewarded; });
}

// `application` is the member that holds the state, isCheck or signStatus. The verdict takes the
// user off the waiting list until saveUser sees changed details and sets the state to Waiting
// again.
template <auto application, Application verdict>
Outcome judgeUser(Store& store, const Arguments& arguments) {
    return change(store.users, arguments[0], [](UserData& user) { user.*application = toInt(verdict); });
}

template <CrowdfundingStatus status>
Outcome judgeProject(Store& store, const Arguments& arguments) {
    return change(store.projects, arguments[0], [&](CrowdfundingStrInfo& project) {
        project.status = status;
        project.verdict = arguments[1];
    });
}

Outcome openProject(Store& store, const Arguments& arguments) {
    constexpr std::chrono::days kFundingTime(30);
    // fmt::localtime takes whole seconds, while the clock may count in finer steps.
    const auto end = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() + kFundingTime);
    return change(store.projects, arguments[0], [&](CrowdfundingStrInfo& project) {
        project.status = CrowdfundingStatus::Funding;
        // A project that was refused before would otherwise keep the text of that refusal.
        project.verdict.clear();
        project.startTime = Global::getCurrentTimeHorizontal();
        // Only the date is kept: a project opened at noon on 1 March ends on "31 March", written
        // as year, month and day.
        project.endTime = fmt::format("{:%Y-%m-%d}", fmt::localtime(end.count()));
    });
}

// `value` is 1 to give the role and 0 to take it away. An unknown role is answered with the list
// of roles before any user is looked up.
template <int value>
Outcome setRole(Store& store, const Arguments& arguments) {
    for (const auto& role : kRoles) {
        if (role.first == arguments[1])
            return change(store.users, arguments[0], [&](UserData& user) { user.*role.second = value; });
    }
    return {false, fmt::format("The roles are {}.", fmt::join(kRoles | std::views::keys, ", "))};
}

Outcome setPrice(Store& store, const Arguments& arguments) {
    // Text that is no number becomes -1, so one test refuses it together with negative prices. A
    // price of 0 is accepted.
    const int yuan = parseNumber(arguments[1]).value_or(-1);
    if (yuan < 0) return {false, "The price is a whole number of yuan."};
    return change(store.users, arguments[0], [&](UserData& user) { user.price = yuan; });
}

Outcome setBrief(Store& store, const Arguments& arguments) {
    return change(store.users, arguments[0], [&](UserData& user) { user.brief = arguments[1]; });
}

// The new id is one above the highest in use: 1 for an empty table, and 6 after 1, 2 and 5. The
// search and the put rely on the transaction around them, which keeps another process from taking
// the same id in between.
void addNotice(Store& store, PrizeType type, const std::string& text) {
    int lastId = 0;
    for (const auto& prize : store.prizes.all()) lastId = std::max(lastId, prize.id);
    store.prizes.put({lastId + 1, type, text, Global::getCompleteCurrentTime(), kFarFuture});
}

template <PrizeType type>
Outcome postNotice(Store& store, const Arguments& arguments) {
    addNotice(store, type, arguments[0]);
    return {true};
}

// Uses change() to make sure that the user exists; the record itself stays as it is. The empty
// sender marks no user as the author.
Outcome postMessage(Store& store, const Arguments& arguments) {
    return change(store.users, arguments[0], [&](const UserData& user) {
        postEvent(store, FriendEventType::SystemMessage, user.uid, "", arguments[1]);
    });
}

Outcome postVersion(Store& store, const Arguments& arguments) {
    // The notice can go first: if publishing fails, the command fails and the transaction takes
    // the notice back.
    addNotice(store, PrizeType::Update, arguments[2]);
    return doneUnless(!publishApp(store, arguments[0], arguments[1]), "Cannot publish " + arguments[1]);
}

Outcome postUpdate(Store& store, const Arguments& arguments) {
    return doneUnless(!publishUpdate(store, arguments[0], arguments[1]), "Cannot publish " + arguments[1]);
}

// `arguments` is more than help text: operate counts its spaces and brackets to learn how many
// arguments are allowed. Names need a single space between them, and optional ones must come last,
// because arguments are filled in from the front.
struct Command {
    std::string_view name;
    std::string_view arguments;  // Those in brackets may be left out.
    std::string_view purpose;
    Outcome (*run)(Store&, const Arguments&);
};

// A function may index as many arguments as its text here has names, so the two must be changed
// together.
constexpr Command kCommands[] = {
    {"waiting", "", "list what waits for a verdict", listWaiting},
    {"users", "", "list the users", listUsers},
    {"stories", "", "list the stories", listStories},
    {"pass-story", "STORY [VERDICT]", "publish a story", judgeStory<StoryStatus::Passed>},
    {"refuse-story", "STORY [VERDICT]", "turn a story down", judgeStory<StoryStatus::Rejected>},
    {"feature-story", "STORY [off]", "put it on the featured shelf", markStory<&StoryInfo::mark>},
    {"daily-story", "STORY [off]", "put it among the stories of the day", markStory<&StoryInfo::daily>},
    {"recommend-story", "STORY", "recommend it, which earns its author a bonus", recommendStory},
    {"pass-identity", "USER", "accept a registration", judgeUser<&Account::isCheck, Application::Accepted>},
    {"refuse-identity", "USER", "refuse it", judgeUser<&Account::isCheck, Application::Refused>},
    {"pass-contract", "USER", "sign an author contract", judgeUser<&Account::signStatus, Application::Accepted>},
    {"refuse-contract", "USER", "refuse it", judgeUser<&Account::signStatus, Application::Refused>},
    {"pass-project", "PROJECT", "open a project for support, for 30 days", openProject},
    {"refuse-project", "PROJECT [VERDICT]", "turn it down", judgeProject<CrowdfundingStatus::Rejected>},
    {"fund-project", "PROJECT [VERDICT]", "end it as a success", judgeProject<CrowdfundingStatus::Succeeded>},
    {"fail-project", "PROJECT [VERDICT]", "end it as a failure", judgeProject<CrowdfundingStatus::Closed>},
    {"give-role", "USER ROLE", "give a role", setRole<1>},
    {"take-role", "USER ROLE", "take it away", setRole<0>},
    {"set-price", "USER YUAN", "set a teacher's price", setPrice},
    {"set-brief", "USER TEXT", "set what a user says of themselves", setBrief},
    {"post-notice", "TEXT", "show a notice on the login screen", postNotice<PrizeType::Notice>},
    {"post-mail", "TEXT", "put a notice into every mailbox", postNotice<PrizeType::Announcement>},
    {"post-message", "USER TEXT", "put a message into one mailbox", postMessage},
    {"post-version", "VERSION PACKAGE TEXT", "offer a newer app", postVersion},
    {"publish-update", "VERSION FOLDER", "offer the folder's files as newer resources", postUpdate},
};

}  // namespace

Outcome operate(Store& store, const std::vector<std::string>& words) {
    // No command has an empty name, so an empty list of words ends in the help below, before
    // anything reads past its first word.
    const auto* command = std::ranges::find(kCommands, words.empty() ? "" : words.front(), &Command::name);
    if (command == std::end(kCommands)) return {false, "The commands are:\n" + commandHelp()};

    // "STORY [VERDICT]" has one space and one bracket, so at most 2 arguments and at least 1.
    // "VERSION PACKAGE TEXT" needs exactly 3. A text of several words must therefore arrive as one
    // argument.
    const std::size_t most = command->arguments.empty() ? 0 : std::ranges::count(command->arguments, ' ') + 1;
    const std::size_t least = most - std::ranges::count(command->arguments, '[');
    Arguments arguments(words.begin() + 1, words.end());
    if (arguments.size() < least || arguments.size() > most)
        return {false, fmt::format("usage: {} {}", command->name, command->arguments)};
    // Fills up with empty texts, so that a function can read an optional argument without checking
    // the size.
    arguments.resize(most);

    Outcome outcome;
    const bool isStored = store.database.transaction([&] {
        outcome = command->run(store, arguments);
        return outcome.succeeded;
    });
    // A command that fails by its own judgement is rolled back, yet transaction() still returns
    // true, so its own reason reaches the operator. Only a failed statement leads to the general
    // message.
    return isStored ? outcome : Outcome{false, "The database could not be written."};
}

// Pads name and arguments to 36 characters so that the purposes line up. The longest entry,
// post-version, takes 33; one beyond 36 would push its purpose to the right.
std::string commandHelp() {
    std::string lines;
    for (const auto& command : kCommands)
        lines += fmt::format("  {:<36} {}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    return lines;
}

}  // namespace Server
