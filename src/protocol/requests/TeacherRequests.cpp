// The hall of fame, teachers, their queues and their invitations.
#include "model/Settings.h"
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "protocol/wire/Json.h"

void NetworkUtil::getHallofameList() {
    Request::post(__func__, Service::Story, Form("getHallOfFameUser").add("flag", "isHallOfFameUser"));
}

void NetworkUtil::getPsychologyTeacherList() {
    Request::post(__func__, Service::Story, Form("getHallOfFameUser").add("flag", "isPsychologyTeacher"));
}

void NetworkUtil::getCommentTeacherList() {
    Request::post(__func__, Service::Story, Form("getHallOfFameUser").add("flag", "isCommentTeacher"));
}

// The invitation is kept until the server confirms it, and sent again with each invitation poll until then.
void NetworkUtil::saveInviteTeacherInfo(const UserInfo::InviteTeacherInfo& invitation) {
    const std::string json = Wire::toJson(invitation);
    Settings::setUnsentInvitation(json);
    Request::post(__func__, Service::Story, Form("invite").add("inviteStr", json));
}

void NetworkUtil::resendInvitation() {
    const std::string json = Settings::getUnsentInvitation();
    if (!json.empty()) Request::post("saveInviteTeacherInfo", Service::Story, Form("invite").add("inviteStr", json));
}

void NetworkUtil::getWaitPeopleList() {
    Request::post(__func__, Service::Story, Form("getWaitInfo"));
}

void NetworkUtil::updateWaitCount(const std::string& teacherUid, int count) {
    Request::post(__func__, Service::Story, Form("updateWaitCount").add("uid", teacherUid).add("count", count));
}

void NetworkUtil::waitCountAddOne(const std::string& teacherUid) {
    Request::post(__func__, Service::Story, Form("waitCountPlus").add("uid", teacherUid));
}

void NetworkUtil::getInviteList(const std::string& teacherUid) {
    Request::post(__func__, Service::Story, Form("getWaitList").add("uid", teacherUid));
}

void NetworkUtil::updateInviteStatus(const std::string& inviteId, InviteStatus status) {
    Request::post(__func__, Service::Story,
                  Form("updateInvite").add("inviteId", inviteId).add("status", static_cast<int>(status)));
}

void NetworkUtil::getInviteEvent(const std::string& parentUid) {
    Request::post(__func__, Service::User, Form("getFriendEvent").add("uid", parentUid));
}

void NetworkUtil::getExpertCommentList(const std::string& expertUid) {
    Request::post(__func__, Service::Story, Form("getExpertCommentList").add("uid", expertUid));
}
