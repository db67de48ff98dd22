#pragma once

#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace support
{

// A test name from a case's description, as the test list shows it: the words run together,
// each capitalised ("remove absent" gives RemoveAbsent, "Templates/Nope" gives TemplatesNope);
// a minus sign before a number reads "Minus" and a decimal point "_", so numbers stay readable
// ("-0.5" gives Minus0_5). Anything else that a test name may not hold is left out.
[[nodiscard]] inline std::string CaseName(std::string_view text)
{
    const auto isDigit = [&text](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    };
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c))
        {
            name += wordStart ? static_cast<char>(std::toupper(c)) : text[i];
            wordStart = false;
        }
        else if (c == '-' && (isDigit(i + 1) || text.substr(i + 1, 3) == "inf"))
        {
            name += "Minus";
            wordStart = true;
        }
        else if (c == '.' && i > 0 && isDigit(i - 1) && isDigit(i + 1))
        {
            name += '_';
        }
        else
        {
            wordStart = true;
        }
    }
    return name.empty() ? "Unnamed" : name;
}

// The same from a printf-style description, for rows of numbers:
//   support::CaseName("every %gs at scale %g", row.Delta, row.TimeScale)
template <class... Args> [[nodiscard]] std::string CaseName(const char* format, Args... args)
{
    // A plain text (no arguments) is not a format: a '%' in it is kept as it stands.
    if constexpr (sizeof...(Args) == 0)
    {
        return CaseName(std::string_view(format));
    }
    else
    {
        char text[128];
        std::snprintf(text, sizeof text, format, args...);
        return CaseName(std::string_view(text));
    }
}

// Names each case of a parameterised suite by one text member of its row:
//   INSTANTIATE_TEST_SUITE_P(Rows, Tests, ::testing::Values(...), support::ByMember<&Row::Name>());
template <auto Member> struct ByMember
{
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return CaseName(info.param.*Member);
    }
};

// Names each case of a suite over the steps of a file write by the step that fails.
struct StepName
{
    std::string operator()(const ::testing::TestParamInfo<engine::AtomicFile::Step>& info) const
    {
        switch (info.param)
        {
        case engine::AtomicFile::Step::None:
            return "NoStep";
        case engine::AtomicFile::Step::Write:
            return "Write";
        case engine::AtomicFile::Step::Sync:
            return "Sync";
        case engine::AtomicFile::Step::Rename:
            return "Rename";
        case engine::AtomicFile::Step::DirectorySync:
            return "DirectorySync";
        case engine::AtomicFile::Step::MoveAside:
            return "MoveAside";
        }
        return "Step" + std::to_string(static_cast<int>(info.param));
    }
};

} // namespace support
