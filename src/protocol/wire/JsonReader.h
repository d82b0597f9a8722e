// Reads JSON that comes from outside. A member that is missing or of another type leaves its variable as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonReader {
public:
    // A parse error is logged under the name `reader`, and the text is then neither an object nor an array.
    JsonReader(std::string_view text, std::string_view reader);
    ~JsonReader();

    bool isObject() const;
    bool isArray() const;
    // In an array, moves on to the next element that is an object. False when there is none.
    bool nextObject();

    // From the text's own object, or from the one that nextObject has reached.
    void read(const char* name, std::string& value) const;
    void read(const char* name, int& value) const;
    void read(const char* name, double& value) const;
    void read(const char* name, std::vector<int>& values) const;

private:
    struct Input;
    std::unique_ptr<Input> input_;
};
