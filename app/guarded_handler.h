// The safety net of every event handler.
#pragma once

#include <functional>

// Runs a handler's body. An exception that escapes it is shown in the error
// box with its message, and the program goes on; Qt must never see it.
void RunGuarded(const std::function<void()> &body);
