#include "routing/replies/Routes.h"

void NetworkUtil::routeReplies() {}
