#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The shipped settings file read by the section rules ("#" tokens dropped, bare "=" removed,
// ";begin name key value ... ;end"), noting every problem the game would silently misread.
class SettingsFile
{
public:
    static SettingsFile load(const std::string& path);

    bool exists() const { return m_exists; }
    const std::vector<std::string>& problems() const { return m_problems; }
    bool has(const std::string& set, const std::string& key) const;
    std::optional<std::string> value(const std::string& set, const std::string& key) const;
    // The value as the game converts it (strtod); nullopt when it is absent or not wholly a number.
    std::optional<double> number(const std::string& set, const std::string& key) const;
    const std::map<std::string, std::map<std::string, std::string>>& sets() const { return m_sets; }

    // Tokens of a section-format or list file, "#" tokens dropped.
    static std::vector<std::string> tokens(const std::string& text);

private:
    void addSection(const std::vector<std::string>& tokens, std::size_t begin, std::size_t end);

    bool m_exists = false;
    std::map<std::string, std::map<std::string, std::string>> m_sets;
    std::vector<std::string> m_problems;
};
