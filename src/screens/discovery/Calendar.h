// The month's calendar of checking in: today in red, a mark on each day the user checked in, a button that checks
// in for today and pays 5 stars once a day, and a tap on today or a day before it that opens the daily picks.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class Label;
class MenuItem;
class MyButton;

class Calendar : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Calendar;
    static constexpr ZBand kZOrder = ZBand::Panel;

    static constexpr int kSignInStars = 5;

    // The date is only where it starts; it shows today's month at once.
    static Calendar* create(int year, int month, int day) { return new Calendar(year, month, day); }
    // Shows it at this month, as the hub's button does.
    static void open();

    void signInResult(bool isSignedIn);

    struct Day {
        int year = 0;
        int month = 0;
        int day = 0;
        friend bool operator==(const Day&, const Day&) = default;
    };
    // The days of a month's grid in reading order, Sunday first, with the ends of the months around it.
    static std::vector<Day> monthGrid(int year, int month);
    static int daysOfMonth(int year, int month);
    // Today's date as it is stored: "2024-5-3".
    static std::string dayText(const Day& day);

    Day getShownMonth() const { return shown_; }

private:
    Calendar(int year, int month, int day);

    void addBackground();
    void addMenu();
    void jumpToToday();
    void updateCalendar();
    void jumpToMonth(int step);
    void signInCallback();
    void everyRecommendCallback(const Day& day);
    void addSignedMark();

    Day shown_;
    Day today_;
    Node* frame_;
    Node* dayContainer_;
    Label* monthTitle_;
    MyButton* signInButton_ = nullptr;
    MenuItem* todayItem_ = nullptr;
    std::vector<std::string> signedDays_;
    bool isSigningIn_ = false;
};
