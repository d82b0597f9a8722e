/*
 * Parses a text once into a rapidjson document and then answers reads by member name against a
 * current value. That value starts as the root; nextObject moves it along the elements of a root
 * array, so the reads that follow a true result concern that element. All reads go through one
 * lookup that gives a null value for an absent member, and each then tests the type before it
 * touches the caller's variable.
 */
#include "protocol/wire/JsonReader.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"

struct JsonReader::Input {
    rapidjson::Document document;
    // Points at the document beside it, so an Input has to stay at one address; the unique_ptr
    // sees to that.
    const rapidjson::Value* current = &document;
    rapidjson::SizeType nextIndex = 0;

    // A null value when there is no such member.
    const rapidjson::Value& member(const char* name) const {
        static const rapidjson::Value kAbsent;
        // FindMember may be called only on an object, and the root is none after a parse error or
        // before the first nextObject of an array.
        if (!current->IsObject()) return kAbsent;
        const auto found = current->FindMember(name);
        return found == current->MemberEnd() ? kAbsent : found->value;
    }
};

JsonReader::JsonReader(std::string_view text, std::string_view reader) : input_(std::make_unique<Input>()) {
    // Without recursion, so that no depth of nesting can overflow the stack.
    input_->document.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    // An empty text counts as a parse error too and is logged.
    if (input_->document.HasParseError()) {
        Log::error("parse Json Error:{}--->{}", reader, static_cast<unsigned>(input_->document.GetParseError()));
    }
}

JsonReader::~JsonReader() = default;

bool JsonReader::isObject() const {
    return input_->document.IsObject();
}

bool JsonReader::isArray() const {
    return input_->document.IsArray();
}

bool JsonReader::nextObject() {
    // In [1,{"a":2},3] the first call stops at index 1 and leaves nextIndex at 2; the second
    // passes over the 3 and returns false.
    while (isArray() && input_->nextIndex < input_->document.Size()) {
        input_->current = &input_->document[input_->nextIndex++];
        if (input_->current->IsObject()) return true;
    }
    return false;
}

void JsonReader::read(const char* name, std::string& value) const {
    const auto& member = input_->member(name);
    if (member.IsString()) value.assign(member.GetString(), member.GetStringLength());
}

void JsonReader::read(const char* name, int& value) const {
    const auto& member = input_->member(name);
    // A number with a fraction, even 3.0, or one beyond 32 bits is no Int and changes nothing.
    if (member.IsInt()) value = member.GetInt();
}

void JsonReader::read(const char* name, double& value) const {
    const auto& member = input_->member(name);
    if (member.IsNumber()) value = member.GetDouble();
}

void JsonReader::read(const char* name, std::vector<int>& values) const {
    const auto& member = input_->member(name);
    if (!member.IsArray()) return;
    // Cleared only once an array is found: [] empties the list, and [1,"x",2] gives 1 and 2.
    values.clear();
    for (const auto& element : member.GetArray()) {
        if (element.IsInt()) values.push_back(element.GetInt());
    }
}
