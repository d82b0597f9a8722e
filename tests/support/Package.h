// Points the search path at the built asset package, whatever an earlier test has left there.
#pragma once

#include "engine/files/Files.h"

inline void usePackage() {
    Files::setPackageFolder(Files::programFolder() + "../package/");
}
