#include "lang/runtime_error.h"
#include "lang/str_to_int.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace lexivane {
namespace {

struct GoodField {
    std::string field;
    std::int32_t value;
};

void PrintTo(const GoodField& c, std::ostream* os)
{
    *os << '\'' << c.field << '\'';
}


class StrToIntGood : public ::testing::TestWithParam<GoodField> {};

TEST_P(StrToIntGood, Converts)
{
    EXPECT_EQ(StrToInt(GetParam().field), GetParam().value) << "'" << GetParam().field << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, StrToIntGood,
    ::testing::Values(GoodField{"252", 252}, GoodField{" 65", 65}, GoodField{"065", 65}, GoodField{"  7", 7},
                      GoodField{"0", 0}, GoodField{"300", 300}, GoodField{"-12", -12}, GoodField{"+65", 65},
                      GoodField{" -1", -1}, GoodField{"$41", 0x41}, GoodField{"$ff", 255}, GoodField{"x1F", 31},
                      GoodField{"X7", 7}, GoodField{"0x4", 4}, GoodField{"0XA", 10}, GoodField{" $A", 10},
                      GoodField{"2147483647", 2147483647}, GoodField{"-2147483648", INT32_MIN},
                      GoodField{"$FFFFFFFF", -1}));

class StrToIntBad : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntBad, IsAConversionErrorNamingTheField)
{
    try {
        StrToInt(GetParam());
        FAIL() << "converted '" << GetParam() << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + GetParam() + "' ist kein gültiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, StrToIntBad,
                         ::testing::Values("", " ", "   ", "65 ", "6 5", "abc", "1a", "+", "-", "$", "x", "0x", "$-1",
                                           "-$1", "-x1", "+0x1", "0x-", "1.5", "$G", "2147483648",
                                           "-2147483649", "$100000000"));

// A field's control bytes never reach a terminal or a dialog raw.
TEST(StrToInt, QuotesAFieldsControlBytes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\t65", "'\\x0965' ist kein gültiger Integerwert"},
        {"65\n", "'65\\x0a' ist kein gültiger Integerwert"},
        {"\x1b" "c", "'\\x1bc' ist kein gültiger Integerwert"},
    };
    for (const auto& [field, message] : cases) {
        try {
            StrToInt(field);
            ADD_FAILURE() << "converted " << field;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(StrToInt, NamesANonAsciiFieldInUtf8)
{
    try {
        StrToInt("\xe4\x80");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'ä€' ist kein gültiger Integerwert");
    }
}

} // namespace
} // namespace lexivane
