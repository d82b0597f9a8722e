/*
 * Packs a notice about a talk into one user event and sends it, with the receiver in `userida` and
 * the current user's details in the `useridb` fields.
 */
#include "ui/TalkEvent.h"

#include "model/Dates.h"
#include "model/Random.h"
#include "protocol/NetworkUtil.h"

void sendTalkEvent(FriendEventType type, const std::string& receiver, const std::string& storyId,
                   const std::string& storyName, const std::string& inviteId) {
    const UserInfo* user = UserInfo::getInstance();
    // Each call makes a new record id, so repeating a call sends a separate event. The message
    // slots are positional: story id, story name, invite id.
    NetworkUtil::getInstance()->userEvent({.msgId = Ids::createRecordId(),
                                           .userida = receiver,
                                           .useridb = user->uid,
                                           .useridbName = user->shownName(),
                                           .useridbScore = user->uploadStoryNum,
                                           .useridbLevel = user->level,
                                           .type = type,
                                           .msg1 = storyId,
                                           .msg2 = storyName,
                                           .msg3 = inviteId,
                                           .sendTime = Global::getCurrentTimeHorizontal()});
}
