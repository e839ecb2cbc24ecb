/*
 * Cuts a byte buffer into lines, one per call, keeping the read position between calls; the buffer
 * is held by reference and must outlive the reader.
 */
#include "game/level/TextLines.h"

TextLines::TextLines(const std::vector<unsigned char>& data)
    : m_data(data), m_position(0), m_lastEnded(false)
{
}

bool TextLines::next(std::string& line)
{
    // A line break at the very end of the data is not followed by an extra empty line.
    if (m_position >= m_data.size()) {
        return false;
    }
    line.clear();
    m_lastEnded = false;
    while (m_position < m_data.size()) {
        const char c = static_cast<char>(m_data[m_position++]);
        if (c == '\n') {
            m_lastEnded = true;
            break;
        }
        // A '\r' without a '\n' after it is kept as text.
        if (c == '\r' && m_position < m_data.size() && m_data[m_position] == '\n') {
            continue;
        }
        line += c;
    }
    return true;
}

bool TextLines::lastEnded() const
{
    return m_lastEnded;
}
