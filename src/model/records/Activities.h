// What the day brings: prizes, notices, tips and sign-ins.
#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// A prize or a notice.
struct PrizeInfo {
    int id = 0;  // Below 0 it never expires.
    PrizeType type = PrizeType::None;
    std::string prizeDesc;
    std::string startTime;
    std::string endTime;
    int rate = 0;
    int promptly = 0;  // 1: granted on collecting, 0: a lasting bonus.
    int propType = 0;  // What or how much it grants.
    int isGet = 0;     // 1 once collected. Known to the device only.

    bool operator==(const PrizeInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("type", self.type);
        field("prizeDesc", self.prizeDesc, TextLimit::kServerText);
        field("startTime", self.startTime, TextLimit::kKey);
        field("endTime", self.endTime, TextLimit::kKey);
        field("rate", self.rate);
        field("promptly", self.promptly);
        field("propType", self.propType);
        field("isGet", self.isGet);
    }
};

// A tip of the day.
struct DailyTipInfo {
    int id = 0;
    std::string tip;

    bool operator==(const DailyTipInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("tip", self.tip, TextLimit::kServerText);
    }
};

// A day on which a user signed in.
struct SignInInfo {
    std::string uid;
    std::string signInTime;  // As in 2018-3-7, without leading zeros.

    bool operator==(const SignInInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("uid", self.uid, TextLimit::kKey);
        field("signInTime", self.signInTime, TextLimit::kKey);
    }
};

}  // namespace Record
