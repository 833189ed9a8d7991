/*
 * Answers, key by key, whether a name or password field accepts it.
 */
#include "users/name_filter.h"

#include "frame/toolkit/text_field.h"

bool nameFieldTakes(unsigned char key, int32_t lengthSoFar, bool password) {
  switch (key) {
    case KeyBackspace:
    case KeyTab:
    case KeyLineFeed:
    case KeyReturn:
    case KeyEscape:
    case KeyDelete:
    case '-':
    case '_': return true;
    // Example: a blank as the first character of a name (lengthSoFar 0) is refused; after one
    // character it is accepted.
    case ' ': return password || lengthSoFar > 0;
    case '+': return password;
    default: return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
  }
}
