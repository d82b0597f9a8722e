/*
 * Builds a request body piece by piece: the constructor writes the method, and each add() appends
 * "&name=" and the encoded value, so calls can be chained. Names go in as given.
 */
#include "protocol/Form.h"

#include <fmt/format.h>

namespace {

bool travelsAsItIs(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("*-._").find(character) != std::string_view::npos;
}

}  // namespace

Form::Form(std::string_view method) : body_("method=") {
    appendEncoded(method);
}

Form& Form::add(std::string_view name, std::string_view value) {
    body_ += fmt::format("&{}=", name);
    appendEncoded(value);
    return *this;
}

Form& Form::add(std::string_view name, int value) {
    return add(name, std::to_string(value));
}

void Form::appendEncoded(std::string_view value) {
    for (const char character : value) {
        if (travelsAsItIs(character)) {
            body_ += character;
        } else if (character == ' ') {
            body_ += '+';
        } else {
            // The cast keeps a negative char from being formatted as a signed number: byte 0xE9
            // becomes "%E9".
            body_ += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
}
