// What the server keeps of a text is at most what the app lets a user type there, so that no list that carries it
// grows past what a screen can show. A longer text is cut, with "...", as the app cuts it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "model/Fields.h"

namespace Server {

// The longest text, in characters, that a field of that name keeps.
std::size_t mostCharacters(std::string_view field);

// Of UTF-8.
std::size_t countCharacters(std::string_view text);

// `text` cut to `most` characters, its last three being "..." when it was longer.
std::string cutText(std::string text, std::size_t most);

template <class Kind>
void bound(Kind& record) {
    forEachField(record, [](const char* name, auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>)
            value = cutText(std::move(value), mostCharacters(name));
    });
}

}  // namespace Server
