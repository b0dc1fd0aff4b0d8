// Text labels.
#include "platform/ui/Text.h"

#include <cctype>

namespace platform {

std::string Text::stripTags(const std::string& s) {
    // A tag is '<' followed by a letter, '/' or '#', up to the next '>'; any other '<' is a character.
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<' && i + 1 < s.size()) {
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            size_t close = s.find('>', i + 1);
            size_t reopen = s.find('<', i + 1);
            if ((std::isalpha(n) || n == '/' || n == '#') && close != std::string::npos &&
                (reopen == std::string::npos || reopen > close)) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace platform
