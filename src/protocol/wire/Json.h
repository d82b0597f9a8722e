// The wire form of every record: a JSON object of its fields, in their order; a list is an array of such objects.
// Reading is tolerant: a member that is missing or of another type leaves the field at its initial value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/Fields.h"
#include "model/records/Activities.h"
#include "model/records/UserData.h"
#include "protocol/wire/JsonReader.h"
#include "protocol/wire/JsonWriter.h"

namespace Wire {

namespace Detail {

// Whether a prize has been collected is the device's own business.
template <class AnyRecord>
bool travels(std::string_view field) {
    return !std::is_same_v<AnyRecord, Record::PrizeInfo> || field != "isGet";
}

template <class AnyRecord, class Filter = bool (*)(std::string_view)>
void write(JsonWriter& json, const AnyRecord& record, Filter isWritten = travels<AnyRecord>) {
    json.beginObject();
    forEachField(record, [&]<class Value>(const char* name, const Value& value) {
        if (!isWritten(name)) return;
        if constexpr (std::is_enum_v<Value>) {
            json.write(name, static_cast<int>(value));
        } else {
            json.write(name, value);
        }
    });
    json.endObject();
}

template <class AnyRecord>
AnyRecord read(const JsonReader& json) {
    AnyRecord record;
    forEachField(record, [&]<class Value>(const char* name, Value& value) {
        if (!travels<AnyRecord>(name)) return;
        if constexpr (std::is_enum_v<Value>) {
            int number = static_cast<int>(value);
            json.read(name, number);
            value = static_cast<Value>(number);
        } else {
            json.read(name, value);
        }
    });
    return record;
}

}  // namespace Detail

template <class AnyRecord>
std::string toJson(const AnyRecord& record) {
    JsonWriter json;
    Detail::write(json, record);
    return json.text();
}

template <class AnyRecord>
std::string toJson(const std::vector<AnyRecord>& records) {
    JsonWriter json;
    json.beginArray();
    for (const AnyRecord& record : records) Detail::write(json, record);
    json.endArray();
    return json.text();
}

// Nothing unless the text is a JSON object. A parse error is logged under the name `reader`.
template <class AnyRecord>
std::optional<AnyRecord> parseRecord(std::string_view text, std::string_view reader = "parseRecord") {
    const JsonReader json(text, reader);
    if (!json.isObject()) return std::nullopt;
    return Detail::read<AnyRecord>(json);
}

// Nothing unless the text is a JSON array. Elements that are no objects are skipped, and listed users own nothing.
template <class AnyRecord>
std::optional<std::vector<AnyRecord>> parseList(std::string_view text, std::string_view reader = "parseList") {
    JsonReader json(text, reader);
    if (!json.isArray()) return std::nullopt;
    std::vector<AnyRecord> records;
    while (json.nextObject()) {
        records.push_back(Detail::read<AnyRecord>(json));
        if constexpr (std::is_same_v<AnyRecord, Record::UserData>) records.back().propList.clear();
    }
    return records;
}

}  // namespace Wire
