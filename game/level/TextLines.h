#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The lines of a text file's bytes, read the way a Windows text-mode stream reads them:
// "\r\n" is one line break.
class TextLines {
public:
    explicit TextLines(const std::vector<unsigned char>& data);

    // The next line without its break; false at the end of the data.
    bool next(std::string& line);
    // Whether the line last returned by next() ended with a line break.
    bool lastEnded() const;

private:
    const std::vector<unsigned char>& m_data;
    std::size_t m_position;
    bool m_lastEnded;
};
