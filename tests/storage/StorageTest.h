// The base of the storage tests: a fresh device with a visitor signed in.
#pragma once

#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "model/Fields.h"
#include "storage/MySqlite.h"
#include "support/LogCapture.h"
#include "support/TestDatabases.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class StorageTest : public testing::Test {
protected:
    ~StorageTest() override { Files::setPackageFolder(realPackage_); }

    // Puts a file ahead of the package's, as an update does.
    void deliver(const std::string& name, const std::string& bytes) {
        Files::createFolder(device.folder() + "res");
        Files::addSearchPath(device.folder() + "res");
        ASSERT_TRUE(Files::write(device.folder() + "res/" + name, bytes));
    }

    LogCapture log;
    TestDatabases device;
    const std::string uid = TestDatabases::signInVisitor();
    UserInfo& user = *UserInfo::getInstance();

private:
    const std::string realPackage_ = Files::packageFolder();
};

// A record in which every field has a value of its own, with texts that a careless statement would trip over.
template <class AnyRecord>
AnyRecord filled(int seed = 100) {
    AnyRecord record;
    forEachField(record, [&]<class Value>(const char* name, Value& value) {
        ++seed;
        if constexpr (std::is_same_v<Value, std::string>)
            value = fmt::format("{} {} it's \"😀\",/\t%?'); DROP TABLE t_user; --", name, seed);
        else if constexpr (std::is_same_v<Value, std::vector<int>>)
            value = {seed, 3, seed};
        else if constexpr (std::is_same_v<Value, double>)
            value = seed + 0.25;
        else if constexpr (std::is_class_v<Value>)
            value = {{1, "it's"}, {2, "😀"}};
        else
            value = static_cast<Value>(seed);
    });
    return record;
}

// One field of each record.
template <class AnyRecord, class Value>
std::vector<Value> each(const std::vector<AnyRecord>& records, Value AnyRecord::*field) {
    std::vector<Value> values;
    for (const auto& record : records) values.push_back(record.*field);
    return values;
}
