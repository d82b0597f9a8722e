#include "protocol/wire/FriendEvent.h"

#include "protocol/wire/Json.h"

std::string Wire::toPostedJson(const FriendEvent& event) {
    JsonWriter json;
    Detail::write(json, event, [](std::string_view field) {
        return field != "useridbName" && field != "useridbScore" && field != "useridbLevel";
    });
    return json.text();
}

std::string Wire::toChangedJson(const FriendEvent& event) {
    JsonWriter json;
    Detail::write(json, event, [](std::string_view field) {
        return field == "userida" || field == "useridb" || field == "type" || field == "result";
    });
    return json.text();
}
