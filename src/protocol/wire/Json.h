// The wire form of every record: a JSON object of its fields, in their order; a list is an array of such objects.
// Reading is tolerant: a member that is missing or of another type leaves the field at its initial value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/Fields.h"
#include "model/Strings.h"
#include "model/records/Activities.h"
#include "model/records/UserData.h"
#include "protocol/wire/JsonReader.h"
#include "protocol/wire/JsonWriter.h"

namespace Wire {

// The app reads what the network brings with each text cut to what a user can type (the bounds of the field tables),
// once, in its readers of replies. The server keeps what it has stored, and its own checks, as they are.
enum class Texts { Whole, Cut };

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

// Every text that travels has its bound in the record's table, and arrives cut to it where the texts are cut.
template <class AnyRecord>
struct FieldReader {
    const JsonReader& json;
    Texts texts;

    template <class Value>
    void operator()(const char* name, Value& value) const {
        static_assert(!std::is_same_v<Value, std::string>, "a text that travels needs its bound in the field table");
        if (!travels<AnyRecord>(name)) return;
        if constexpr (std::is_enum_v<Value>) {
            int number = static_cast<int>(value);
            json.read(name, number);
            value = static_cast<Value>(number);
        } else {
            json.read(name, value);
        }
    }

    void operator()(const char* name, std::string& text, TextBound bound) const {
        json.read(name, text);
        if (texts == Texts::Cut && bound.characters > 0) text = Global::cutToLength(text, bound.characters);
    }
};

template <class AnyRecord>
AnyRecord read(const JsonReader& json, Texts texts) {
    AnyRecord record;
    forEachBoundedField(record, FieldReader<AnyRecord>{json, texts});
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
std::optional<AnyRecord> parseRecord(std::string_view text, std::string_view reader = "parseRecord",
                                     Texts texts = Texts::Whole) {
    const JsonReader json(text, reader);
    if (!json.isObject()) return std::nullopt;
    return Detail::read<AnyRecord>(json, texts);
}

// Nothing unless the text is a JSON array. Elements that are no objects are skipped, and listed users own nothing.
template <class AnyRecord>
std::optional<std::vector<AnyRecord>> parseList(std::string_view text, std::string_view reader = "parseList",
                                                Texts texts = Texts::Whole) {
    JsonReader json(text, reader);
    if (!json.isArray()) return std::nullopt;
    std::vector<AnyRecord> records;
    while (json.nextObject()) {
        records.push_back(Detail::read<AnyRecord>(json, texts));
        if constexpr (std::is_same_v<AnyRecord, Record::UserData>) records.back().propList.clear();
    }
    return records;
}

}  // namespace Wire
