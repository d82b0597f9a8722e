/*
 * Streams JSON into a string buffer as the calls come, so the order of the calls is the order of
 * the text. Every begin needs its end, and text() gives complete JSON only after the outermost one
 * is closed.
 */
#include "protocol/wire/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

struct JsonWriter::Output {
    // Must be declared before the writer, which is constructed on a reference to it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

JsonWriter::JsonWriter() : output_(std::make_unique<Output>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::beginArray() {
    output_->json.StartArray();
}

void JsonWriter::endArray() {
    output_->json.EndArray();
}

void JsonWriter::beginObject() {
    output_->json.StartObject();
}

void JsonWriter::endObject() {
    output_->json.EndObject();
}

void JsonWriter::write(const char* name, const std::string& value) {
    output_->json.Key(name);
    output_->json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void JsonWriter::write(const char* name, int value) {
    output_->json.Key(name);
    output_->json.Int(value);
}

void JsonWriter::write(const char* name, double value) {
    output_->json.Key(name);
    // The rapidjson writer refuses NaN and infinity, which would leave the key just written
    // without a value.
    output_->json.Double(std::isfinite(value) ? value : 0);
}

void JsonWriter::write(const char* name, const std::vector<int>& values) {
    output_->json.Key(name);
    beginArray();
    for (const int value : values) output_->json.Int(value);
    endArray();
}

std::string JsonWriter::text() const {
    return {output_->buffer.GetString(), output_->buffer.GetSize()};
}
