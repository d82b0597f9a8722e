#pragma once

// Enters the functions of HostCallbacks.h into the HostListener.
void routeHostCallbacks();
