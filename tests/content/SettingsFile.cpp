/*
 * Parses a settings text into sets of key and value strings, and gathers what is wrong with it as
 * problem strings instead of throwing. load checks the raw lines first, then walks one flat token
 * list and hands each span from ";begin" to ";end" to addSection, which fills m_sets. Lookups go
 * through value, with has and number built on it, so an absent set or key comes back as nullopt. A
 * file that cannot be read gives an object with exists() false and no problems, so callers must
 * check exists() themselves.
 */
#include "content/SettingsFile.h"

#include "content/TextFile.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

// Only the token that starts with "#" is dropped, not the rest of its line: "#old value" still
// yields "value".
std::vector<std::string> SettingsFile::tokens(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token[0] != '#') {
            out.push_back(token);
        }
    }
    return out;
}

SettingsFile SettingsFile::load(const std::string& path)
{
    SettingsFile file;
    const std::optional<std::string> text = TextFile::read(path);
    if (!text) {
        return file;
    }
    file.m_exists = true;
    for (const std::string& problem : TextFile::formatProblems(*text)) {
        file.m_problems.push_back(path + ": " + problem);
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // A comment with blanks in it leaves words behind as tokens.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos && line.find_first_of(" \t", hash) != std::string::npos) {
            file.m_problems.push_back("comment with blanks: " + line);
        }
    }
    std::vector<std::string> toks = tokens(*text);
    // addSection pairs keys and values by position, so bare "=" tokens must go before the walk: "a
    // = 1" and "a 1" then give the same two tokens.
    toks.erase(std::remove(toks.begin(), toks.end(), "="), toks.end());
    std::optional<std::size_t> begin;
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (toks[i] == ";begin") {
            if (begin) {
                // The token after the open ";begin" exists because i is already past it; at worst
                // it is the new ";begin" itself. The unfinished section is then given up for the
                // new one.
                file.m_problems.push_back("\";begin\" inside the section of \"" + toks[*begin + 1] + "\"");
            }
            begin = i;
        } else if (toks[i] == ";end") {
            if (!begin) {
                file.m_problems.push_back("\";end\" before any \";begin\"");
                // Parsing stops here; sections stored so far are kept.
                return file;
            }
            file.addSection(toks, *begin, i);
            begin.reset();
        } else if (toks[i].find('=') != std::string::npos) {
            file.m_problems.push_back("token joined by \"=\": " + toks[i]);
        }
    }
    if (begin) {
        file.m_problems.push_back("section without \";end\"");
    }
    return file;
}

void SettingsFile::addSection(const std::vector<std::string>& toks, std::size_t begin, std::size_t end)
{
    if (end == begin + 1) {
        m_problems.push_back("section without a name");
        return;
    }
    const std::string& name = toks[begin + 1];
    if (m_sets.count(name) != 0) {
        m_problems.push_back("set written twice: " + name);
        return;
    }
    // Five tokens ";begin s a 1 b" with ";end" at index 5 leave 5 - 0 - 2 = 3, which is odd. The
    // loop below then stores a and passes over b. The return for a nameless section keeps this
    // subtraction from wrapping below zero.
    if ((end - begin - 2) % 2 != 0) {
        m_problems.push_back("odd number of tokens in set " + name);
    }
    auto& set = m_sets[name];
    for (std::size_t i = begin + 2; i + 1 < end; i += 2) {
        // emplace leaves an existing key alone, so the first value stays.
        if (!set.emplace(toks[i], toks[i + 1]).second) {
            m_problems.push_back("key written twice: " + name + " " + toks[i]);
        }
    }
}

bool SettingsFile::has(const std::string& set, const std::string& key) const
{
    return value(set, key).has_value();
}

std::optional<std::string> SettingsFile::value(const std::string& set, const std::string& key) const
{
    const auto s = m_sets.find(set);
    if (s == m_sets.end()) {
        return std::nullopt;
    }
    const auto k = s->second.find(key);
    if (k == s->second.end()) {
        return std::nullopt;
    }
    return k->second;
}

std::optional<double> SettingsFile::number(const std::string& set, const std::string& key) const
{
    const std::optional<std::string> v = value(set, key);
    if (!v) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double d = std::strtod(v->c_str(), &end);
    // strtod stops at the first character it cannot use: "12px" leaves end at "p", and a text with
    // no number leaves end at its start.
    if (end == v->c_str() || *end != '\0') {
        return std::nullopt;
    }
    return d;
}
