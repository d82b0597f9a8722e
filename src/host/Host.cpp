/*
 * Holds the one Host of the process and gives the base class its plain behaviour: analytics calls
 * become log lines, and openWebPage hands the address to openUrl. The holder starts with a base
 * Host and install replaces null with a new one, so get can dereference it without a check.
 */
#include "host/Host.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/platform/Browser.h"

namespace {

// Never destroyed, because screens call the host while the process exits.
std::unique_ptr<Host>& installed() {
    // The static is a bare pointer to a unique_ptr on the heap, so no destructor runs for it at
    // exit. It is set up once, at the first call.
    static auto* host = new std::unique_ptr<Host>(std::make_unique<Host>());
    return *host;
}

}  // namespace

Host& Host::get() {
    return *installed();
}

void Host::install(std::unique_ptr<Host> host) {
    // The assignment destroys the previous host, so a reference kept from an earlier get must not
    // be used after this.
    installed() = host ? std::move(host) : std::make_unique<Host>();
}

void Host::analyticsEvent(const std::string& name, const std::map<std::string, std::string>& attributes) {
    Log::info("analytics: event {} {}", name, attributes);
}

void Host::analyticsBuy(const std::string& item, int amount, double price) {
    Log::info("analytics: buy item={} amount={} price={}", item, amount, price);
}

void Host::analyticsPay(double cash, int source, double coins) {
    Log::info("analytics: pay cash={} source={} coins={}", cash, source, coins);
}

void Host::analyticsPay(double cash, int source, const std::string& item, int amount, double price) {
    Log::info("analytics: pay cash={} source={} item={} amount={} price={}", cash, source, item, amount, price);
}

void Host::analyticsBonus(const std::string& item, int amount, double price, int source) {
    Log::info("analytics: bonus item={} amount={} price={} source={}", item, amount, price, source);
}

void Host::analyticsProfileSignIn(const std::string& uid) {
    Log::info("analytics: sign in {}", uid);
}

void Host::analyticsProfileSignOff() {
    Log::info("analytics: sign off");
}

bool Host::openWebPage(const std::string& url) {
    return openUrl(url);
}
