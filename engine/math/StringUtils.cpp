/*
 * Splits text in one pass, with start marking where the current piece begins, and erases
 * characters in place.
 */
#include "engine/math/StringUtils.h"

#include <algorithm>

void splitString(const std::string& text, char delimiter, std::vector<std::string>& tokens)
{
    std::string::size_type start = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == delimiter) {
            tokens.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // Adds the last piece, which no delimiter closes: "a,,b" gives "a", "" and "b".
    if (!text.empty() && text.back() != delimiter) {
        tokens.push_back(text.substr(start));
    }
}

void eraseChar(char c, std::string& text)
{
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}
