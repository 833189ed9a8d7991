#pragma once
// The character filter of the name and password fields of the first-use and user selection
// screens: the editing keys (Backspace, Tab, line feed, Return, Escape, Delete), "-", "_", the
// digits and the letters A..Z and a..z. A name takes a blank only after its first character; a
// password takes the blank anywhere, and "+".

#include <cstdint>

bool nameFieldTakes(unsigned char key, int32_t lengthSoFar, bool password);
