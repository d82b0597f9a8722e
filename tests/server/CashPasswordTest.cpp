/*
 * Checks how cash passwords are kept: as salted hashes that match their own password, and, for
 * records that still hold an encrypted one, the change to a hash at the first read. The first test
 * works on strings alone, the second on a store in a temporary folder.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "model/Cipher.h"
#include "server/methods/CashPasswords.h"
#include "server/methods/Users.h"
#include "support/TempFolder.h"

namespace {

using namespace Server;

TEST(CashPassword, EachHashHasItsOwnSaltAndOnlyItsPasswordMatches) {
    const std::string first = CashPasswords::hash("hush1234");
    const std::string second = CashPasswords::hash("hush1234");
    EXPECT_NE(first, second);
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("hush1234")));
    EXPECT_TRUE(CashPasswords::verify("hush1234", first) && CashPasswords::verify("hush1234", second));
    EXPECT_FALSE(CashPasswords::verify("hush12345", first));
    EXPECT_FALSE(CashPasswords::verify("", first));

    // Damaged or foreign forms match nothing, and are not taken for a hash.
    const std::string damaged[] = {"",
                                   "hush1234",
                                   first.substr(0, first.size() - 2),
                                   first + "$00",
                                   "pbkdf2-sha256$0$00$00",
                                   "pbkdf2-sha256$99999999999$ab$cd"};
    for (const std::string& stored : damaged) {
        SCOPED_TRACE(stored);
        EXPECT_FALSE(CashPasswords::isHash(stored));
        // This includes the plain password stored as it is: equal text is no match.
        EXPECT_FALSE(CashPasswords::verify("hush1234", stored));
    }
}

// An older server kept the password encrypted; the first reading turns it into a hash, on disk as well.
TEST(CashPassword, ASealedPasswordBecomesAHashWhenFirstRead) {
    TempFolder folder;
    Store store(folder.path(), "12345678");
    ASSERT_TRUE(store.prepare(""));
    std::string sealed;
    // Seals the password with the store's own record key, two hex digits to a byte.
    for (const unsigned char byte : Global::desEncrypt("hush1234", store.recordKey))
        sealed += fmt::format("{:02x}", byte);
    UserData ann{};
    ann.uid = "ann";
    ann.cashPassword = sealed;
    // Written straight to the store, so the sealed form is what findUser meets.
    store.users.put(ann);

    const auto read = findUser(store, "ann");
    ASSERT_TRUE(read);
    EXPECT_TRUE(CashPasswords::verify("hush1234", read->cashPassword));
    // Each hashing draws a new salt, so equal texts show that the hash handed out is the very one
    // stored.
    EXPECT_EQ(store.users.find("ann")->cashPassword, read->cashPassword);
}

}  // namespace
