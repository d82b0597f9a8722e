// A record lists its fields once, in `fields`, under the names that its JSON form and its table use. Whatever reads or
// writes whole records walks that list.
//
// A text that travels names its limit, `field("name", self.name, TextLimit::kNickname)`, and arrives in the app cut
// to it. One whose parts are read by a parser of their own, which bounds them, or that only goes to the server, says
// `kWhole`.
#pragma once

#include <string>
#include <type_traits>

#include "model/TextLimits.h"

struct TextBound {
    int characters = 0;  // 0: the text is read whole.

    constexpr TextBound(int limit) : characters(limit) {}  // NOLINT: a limit is a bound
};
inline constexpr TextBound kWhole{0};

namespace FieldDetail {

// Leaves the bounds out, for the visitors that take every field as it is.
template <class Visit>
struct WithoutBounds {
    Visit& visit;

    void operator()(const char* name, auto& value) const { visit(name, value); }
    void operator()(const char* name, auto& value, TextBound) const { visit(name, value); }
};

}  // namespace FieldDetail

// Calls visit(const char* name, value&) for each field in order. A value is a std::string, an int, an enum over int, a
// double or a std::vector<int>, and const when the record is. Only CrowdfundingInfo holds another kind of list.
template <class AnyRecord, class Visit>
void forEachField(AnyRecord& record, Visit&& visit) {
    std::remove_const_t<AnyRecord>::fields(record, FieldDetail::WithoutBounds<std::remove_reference_t<Visit>>{visit});
}

// The same, with visit(const char* name, std::string&, TextBound) for each text.
template <class AnyRecord, class Visit>
void forEachBoundedField(AnyRecord& record, Visit&& visit) {
    std::remove_const_t<AnyRecord>::fields(record, visit);
}
