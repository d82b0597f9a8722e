// Writes compact JSON: objects of plain members, alone or in an array.
#pragma once

#include <memory>
#include <string>
#include <vector>

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void beginArray();
    void endArray();
    void beginObject();
    void endObject();

    void write(const char* name, const std::string& value);
    void write(const char* name, int value);
    // Always with a fraction. JSON has no form for a value that is not finite, so that is written as 0.0.
    void write(const char* name, double value);
    void write(const char* name, const std::vector<int>& values);

    std::string text() const;

private:
    struct Output;
    std::unique_ptr<Output> output_;
};
