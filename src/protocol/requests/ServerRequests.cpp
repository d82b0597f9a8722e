// Questions about the server itself: its time, the newest version, and whether it answers.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"

void NetworkUtil::getNetTime() {
    Request::postImmediately(__func__, Service::Story, Form("getNetTime"));
}

void NetworkUtil::getVersion() {
    Request::post(__func__, Service::Story, Form("getVersion"));
}

void NetworkUtil::checkNet() {
    Request::post(__func__, Service::Story, Form("checkNet"));
}

void NetworkUtil::checkHotUpdateNet() {
    Request::post(__func__, Service::Story, Form("checkNet"));
}
