#pragma once

#include <exception>
#include <string>

// Runs the reader, taking the game's own failures as handled: a std::string, a string literal
// or a standard exception is what the entry shows in its message box before the game ends.
// Anything else, a crash or a sanitizer's report is a finding.
template <class Read>
void readHandled(Read read)
{
    try {
        read();
    } catch (const std::string&) {
    } catch (const char*) {
    } catch (const std::exception&) {
    }
}
