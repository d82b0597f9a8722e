/*
 * Finds the hub through the running scene's class and copies the user's balances from UserInfo to
 * its labels.
 */
#include "ui/Hub.h"

#include "model/UserInfo.h"
#include "ui/Layers.h"

Hub* findHub() {
    return findScene<Hub>();
}

void refreshHubCounters() {
    Hub* hub = findHub();
    if (!hub) return;
    const auto* user = UserInfo::getInstance();
    hub->setStarLabel(user->starNum);
    hub->setDiamondLabel(user->diamondNum);
    hub->setWheatLabel(user->wheatNum);
}
