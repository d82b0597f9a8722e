// Comments that users have written and received.
#include "model/AppConstants.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

Table comments(Connection& connection) {
    return {connection, AppConstants::kCommentTable};
}

}  // namespace

std::vector<UserInfo::CommentInfo> MySqlite::getSendCommentByUid(const std::string& uid) {
    return comments(user_).records<UserInfo::CommentInfo>(__func__, where("sendUid = ?", uid));
}

std::vector<UserInfo::CommentInfo> MySqlite::getReceiveCommentByUid(const std::string& uid) {
    // The type decides which column names the receiver. A reply that has this uid in
    // receiveStoryUid but another in receiveCommentUid is left out. The plain question marks bind
    // in order, so uid is passed twice.
    const auto filter = where("(type = ? AND receiveStoryUid = ?) OR (type = ? AND receiveCommentUid = ?)",
                              CommentType::OnStory, uid, CommentType::Reply, uid);
    return comments(user_).records<UserInfo::CommentInfo>(__func__, filter);
}
