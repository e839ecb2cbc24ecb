#pragma once

#include <string>
#include <vector>

// Appends the pieces of text between delimiters to tokens: adjacent delimiters give an empty
// piece, a single trailing delimiter adds none, an empty text adds nothing.
void splitString(const std::string& text, char delimiter, std::vector<std::string>& tokens);

// Removes every occurrence of c from text.
void eraseChar(char c, std::string& text);
