// The base of tests of what replies do: a device with its databases, and the real server with nothing in it.
#pragma once

#include <gtest/gtest.h>

#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestDatabases.h"
#include "support/TestServer.h"

class RoutingTest : public testing::Test {
protected:
    void signInAsNewWeChatUser(const std::string& uid) {
        ASSERT_TRUE(MySqlite::user()->initWeixinDB(uid, "Mia"));
        deliverResults();
    }

    UserInfo::UserData recordOnServer(const std::string& uid) {
        deliverResults();
        const Listener lookup(replies.getOtherInfoByUid);
        network.getOtherInfoByUid(uid);
        deliverResults();
        return lookup.heard.empty() ? UserInfo::UserData() : lookup.heard.front();
    }

    TestDatabases device;
    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
    ReplyTable& replies = network.replies();
};
