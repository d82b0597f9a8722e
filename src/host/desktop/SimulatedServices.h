// A desktop has no WeChat, no payment service and no ads. Each gets a sheet on which the user plays the service's part.
#pragma once

#include <string>

namespace SimulatedServices {

// The same name always gives the same account, whatever its case.
std::string accountIdOf(const std::string& name);

void showLogin();
void showPayment(const std::string& channel, int payKind, int fen);
void showSmallestDiamondOffer(const std::string& channel);
void showShare(int scene, const std::string& title, const std::string& text);
void showAd();

}  // namespace SimulatedServices
