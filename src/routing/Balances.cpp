// What a change of the user's money shows at once.
#include "storage/Wallet.h"
#include "ui/Hub.h"

void Wallet::showBalances() {
    refreshHubCounters();
}
