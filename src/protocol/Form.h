// The body of an ordinary request: the server method, then the fields in the order added, each value form-encoded.
#pragma once

#include <string>
#include <string_view>

class Form {
public:
    explicit Form(std::string_view method);

    Form& add(std::string_view name, std::string_view value);
    Form& add(std::string_view name, int value);

    const std::string& body() const { return body_; }

private:
    void appendEncoded(std::string_view value);

    std::string body_;
};
