#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Names the cases of a parameterised suite after their `name` field, in the characters gtest
// allows: every one that is not a letter or a digit becomes an underscore, so that the case
// "left one frame" runs as left_one_frame.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return fromWords(info.param.name);
    }

    static std::string fromWords(std::string words)
    {
        for (char& c : words) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return words;
    }
};
