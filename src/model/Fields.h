// A record lists its fields once, in `fields`, under the names that its JSON form and its table use. Whatever reads or
// writes whole records walks that list.
#pragma once

#include <type_traits>

// Calls visit(const char* name, value&) for each field in order. A value is a std::string, an int, an enum over int, a
// double or a std::vector<int>, and const when the record is. Only CrowdfundingInfo holds another kind of list.
template <class AnyRecord, class Visit>
void forEachField(AnyRecord& record, Visit&& visit) {
    std::remove_const_t<AnyRecord>::fields(record, visit);
}
