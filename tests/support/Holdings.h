// What the signed-in user holds, as one line: read from the database, from UserInfo, or from the hub's counters, so
// that a test can tell whether they agree.
#pragma once

#include <string>

class TestDatabases;

// The balances, the income, limits, VIP time, owned things and shop props.
std::string storedHoldings(const TestDatabases& device);
std::string heldHoldings();

// The balances alone, as the hub's counters show them: empty when the hub is not running.
std::string shownBalances();
std::string storedBalances(const TestDatabases& device);
