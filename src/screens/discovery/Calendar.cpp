#include "screens/discovery/Calendar.h"

#include "model/Dates.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/RecommendedDailyLayer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/PageSwipe.h"
#include "ui/ScreenRegistry.h"

namespace {

using Day = Calendar::Day;

// The frame is as high as the grid of six weeks under the month and the weekdays needs, with the hint below.
constexpr Size kFrameSize{1425, 800};
constexpr Vec2 kFramePosition{kWinCenter.x, kWinCenter.y - 50};
constexpr float kColumnX = 205;
constexpr float kColumnWidth = 170;
constexpr float kRowHeight = 80;
// A cell of the grid, less a narrow gap to the next.
constexpr Size kDayCellSize{kColumnWidth - 10, kRowHeight - 6};
// Below the frame's top, where the first week would stand if it were a row higher.
constexpr float kGridTop = 160;
// Inside the frame's border, right of the hint. The button is smaller than a panel's confirm, and a little higher,
// so that it stands inside the box of the days, clear of its border below and of a sixth week above.
constexpr Vec2 kSignInPosition{kFrameSize.width - 180, 88};
constexpr float kSignInScale = 0.8f;

constexpr Color kDayColor{85, 85, 85};
// Quieter than the month's own days, and still readable at 3:1 on the cream.
constexpr Color kOtherMonthColor{128, 128, 128};
constexpr TextStyle kDayStyle = TextStyle{46, kDayColor}.fit(150, 70);
constexpr TextStyle kWeekdayStyle = TextStyle{46, kDayColor}.fit(160, 70);
constexpr TextStyle kMonthStyle = TextStyle{40, kWhite}.outlined({20, 70, 120}, 3).fit(900);
constexpr TextStyle kHintStyle = TextStyle{46, {0, 135, 181}}.fit(1000);

// -1 when `a` lies before `b`, 0 on the same day, 1 after.
int compareDate(const Day& a, const Day& b) {
    const auto key = [](const Day& day) { return (day.year * 100 + day.month) * 100 + day.day; };
    return key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0;
}

Day monthAfter(Day day, int step) {
    day.month += step;
    if (day.month > 12) day = {day.year + 1, 1, 1};
    if (day.month < 1) day = {day.year - 1, 12, 1};
    return day;
}

}  // namespace

int Calendar::daysOfMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool isLeap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && isLeap ? 29 : kDays[month - 1];
}

std::vector<Day> Calendar::monthGrid(int year, int month) {
    // From 0 for Sunday to 6 for Saturday.
    const int first = Global::getWeek(year, month, 1) % 7;
    const int count = daysOfMonth(year, month);
    const int last = Global::getWeek(year, month, count) % 7;
    const Day before = monthAfter({year, month, 1}, -1);
    const Day after = monthAfter({year, month, 1}, 1);
    std::vector<Day> grid;
    for (int j = 0; j < first; ++j)
        grid.push_back({before.year, before.month, daysOfMonth(before.year, before.month) - first + j + 1});
    for (int day = 1; day <= count; ++day) grid.push_back({year, month, day});
    for (int l = 0; l < 6 - last; ++l) grid.push_back({after.year, after.month, l + 1});
    return grid;
}

std::string Calendar::dayText(const Day& day) {
    return fmt::format("{}-{}-{}", day.year, day.month, day.day);
}

Calendar::Calendar(int year, int month, int day) : PanelLayer(Backdrop::BlurredHub), shown_{year, month, day} {
    const auto now = Global::currentDateTime();
    today_ = {now.year, now.month, now.day};
    addBackground();
    addMenu();
    jumpToToday();
    addPageSwipe(panel_, frame_, [this](int step) {
        Global::playButtonEffect();
        jumpToMonth(step);
    });
}

void Calendar::addBackground() {
    frame_ = panel_->add(makeNineSlice("universalbg.png", kFrameSize), kFramePosition);
    const Size size = frame_->getContentSize();
    addRibbon(frame_, "calenderlabel.png");
    frame_->add(makeNineSlice("hallsmallbg.png", {1300, 720}), frame_->getCenter());
    frame_->add(makeNineSlice("bluetitle.png", {1285, 85}), {size.width / 2 - 5, 715});
    frame_->add(makeSprite("iron.png"), {120, 715});
    frame_->add(makeSprite("iron.png"), {1285, 715});
    monthTitle_ = frame_->add(makeLabel("", kMonthStyle), {size.width / 2, 715});
    frame_->add(makeLabel(Text::checkInHint, kHintStyle), {size.width / 2, 90});
    frame_->add(makeNineSlice("setcellbg.png", {1320, 100}), {size.width / 2 - 5, 640});
    for (int i = 0; i < 7; ++i)
        frame_->add(makeLabel(Text::sunday.after(i), kWeekdayStyle), {kColumnX + kColumnWidth * i, 640});
    dayContainer_ = frame_->add(Node::create());
}

void Calendar::addMenu() {
    const Size size = frame_->getContentSize();
    addButton(frame_, "buttonleft.png", {60, size.height / 2}, [this] { jumpToMonth(-1); });
    addButton(frame_, "buttonright.png", {1350, size.height / 2}, [this] { jumpToMonth(1); });
    addCloseButton(frame_, [this] { close(); });
    if (MySqlite::user()->isSomeDaySignIn(UserInfo::getInstance()->uid, dayText(today_))) {
        frame_->add(makeSprite("todaysuresignin.png"), kSignInPosition);
    } else {
        signInButton_ =
            addButton(frame_, Text::checkIn, "surebtn01.png", kSignInPosition, [this] { signInCallback(); });
        signInButton_->setScale(kSignInScale);
    }
}

void Calendar::jumpToToday() {
    shown_ = today_;
    updateCalendar();
}

void Calendar::jumpToMonth(int step) {
    shown_ = monthAfter(shown_, step);
    updateCalendar();
}

void Calendar::updateCalendar() {
    dayContainer_->removeAllChildren();
    todayItem_ = nullptr;
    signedDays_ = MySqlite::user()->getSignInTimeByMonth(UserInfo::getInstance()->uid, shown_.month, shown_.year);
    setText(monthTitle_,
            fmt::format("{}{}{}{}", shown_.year, Text::calendarAfterYear, shown_.month, Text::calendarAfterMonth),
            kMonthStyle);

    Menu* menu = addMenuTo(dayContainer_);
    const float top = frame_->getHeight() - kGridTop;
    const auto grid = monthGrid(shown_.year, shown_.month);
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const Day& day = grid[k];
        const Vec2 position{kColumnX + kColumnWidth * static_cast<float>(k % 7),
                            top - kRowHeight * static_cast<float>(k / 7 + 1)};
        const bool isToday = day == today_;
        const Color color = isToday ? Palette::kRed : day.month == shown_.month ? kDayColor : kOtherMonthColor;
        // The whole cell of the grid answers a finger, not only the digits.
        auto* cell = Node::create();
        cell->setContentSize(kDayCellSize);
        cell->add(makeLabel(std::to_string(day.day), kDayStyle.colored(color)), cell->getCenter());
        auto* item = MenuItem::create(cell);
        // A future day answers nothing, not even with a click.
        item->setCallback([this, day] { everyRecommendCallback(day); });
        menu->add(item, position);
        if (isToday) todayItem_ = item;
        if (std::ranges::find(signedDays_, dayText(day)) != signedDays_.end())
            dayContainer_->add(makeSprite("suresignin.png"), position, 1);
    }
}

void Calendar::everyRecommendCallback(const Day& day) {
    if (compareDate(today_, day) < 0) return;
    Global::playButtonEffect();
    showLayer(RecommendedDailyLayer::create(day.day, day.month, day.year, true));
}

// Checking in

void Calendar::signInCallback() {
    // One request at a time: a tap while one is out sends nothing.
    if (isSigningIn_) return;
    isSigningIn_ = true;
    // The answer comes to this calendar alone, and to nobody once it is closed, even while it is not yet freed.
    const auto onDone = [self = Weak<Calendar>(this)](bool isSignedIn) {
        if (self && self->isRunning()) self->signInResult(isSignedIn);
    };
    NetworkUtil::getInstance()->saveSignInInfo({.uid = UserInfo::getInstance()->uid, .signInTime = dayText(today_)},
                                               onDone);
}

void Calendar::signInResult(bool isSignedIn) {
    isSigningIn_ = false;
    if (!isSignedIn) return Global::showInfo(Text::checkInFailed);
    const UserInfo::SignInInfo day{.uid = UserInfo::getInstance()->uid, .signInTime = dayText(today_)};
    const auto database = MySqlite::user();
    // A day pays once, however often it is asked for.
    if (!database->isSomeDaySignIn(day.uid, day.signInTime)) {
        Wallet::Change change{.stars = kSignInStars};
        change.alsoStore = [&] { return database->insertSignInInfo(day); };
        change.report = {.kind = Wallet::Report::Kind::Bonus, .item = Text::checkIn, .price = kSignInStars};
        if (!Wallet::apply(change)) return Global::showInfo(Text::checkInFailed);
    }
    signedDays_.push_back(day.signInTime);
    if (signInButton_) {
        signInButton_->removeFromParent();
        signInButton_ = nullptr;
        frame_->add(makeSprite("todaysuresignin.png"), kSignInPosition);
    }
    addSignedMark();
    Global::showInfo(Text::checkedIn);
}

void Calendar::addSignedMark() {
    if (todayItem_) dayContainer_->add(makeSprite("suresignin.png"), todayItem_->getPosition(), 1);
}

REGISTER_SCREEN(Calendar, {.open = Calendar::open});

void Calendar::open() {
    // Where it starts does not matter: it shows the month of today.
    showLayer(create(2017, 12, 20));
}
