// Who hears of orders, purchases and goods.
#include "routing/replies/Routes.h"

void routeShopReplies([[maybe_unused]] ReplyTable& replies) {}
