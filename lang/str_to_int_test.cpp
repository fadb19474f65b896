/*
 * Checks StrToInt with one list of fields that convert and one of fields that must throw
 * ConvertError. Both lists run as parameterized tests, so each field passes or fails on its own. A
 * last test makes sure the error carries the field's bytes unaltered, whatever they are.
 */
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

// The edges are here: -2147483648 passes because a minus sign raises the decimal limit by one, and
// $FFFFFFFF is read as 4294967295 and wraps to -1.
INSTANTIATE_TEST_SUITE_P(Fields, StrToIntGood,
                         ::testing::Values(GoodField{"252", 252}, GoodField{" 65", 65}, GoodField{"065", 65},
                                           GoodField{"  7", 7}, GoodField{"0", 0}, GoodField{"300", 300},
                                           GoodField{"-12", -12}, GoodField{"+65", 65}, GoodField{" -1", -1},
                                           GoodField{"$41", 0x41}, GoodField{"$ff", 255},
                                           GoodField{"x1F", 31}, GoodField{"X7", 7}, GoodField{"0x4", 4},
                                           GoodField{"0XA", 10}, GoodField{" $A", 10},
                                           GoodField{"2147483647", 2147483647},
                                           GoodField{"-2147483648", INT32_MIN}, GoodField{"$FFFFFFFF", -1}));

class StrToIntBad : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntBad, IsAConversionErrorNamingTheField)
{
    try {
        StrToInt(GetParam());
        FAIL() << "converted '" << GetParam() << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.field(), GetParam());
        // StrToInt sees a single field and knows no line number, so the error's line stays 0.
        EXPECT_EQ(e.line(), 0);
    }
}

// A sign and a hexadecimal prefix exclude each other in either order, as in $-1 and -$1.
// 2147483648 is one above the decimal limit, and $100000000 needs 33 bits.
INSTANTIATE_TEST_SUITE_P(Fields, StrToIntBad,
                         ::testing::Values("", " ", "   ", "65 ", "6 5", "abc", "1a", "+", "-", "$", "x",
                                           "0x", "$-1", "-$1", "-x1", "+0x1", "0x-", "1.5", "$G",
                                           "2147483648", "-2147483649", "$100000000"));

// The field's bytes as they were, control and 8-bit bytes too: the words quote them.
TEST(StrToInt, KeepsTheFieldsBytes)
{
    // Only spaces are skipped, so a leading tab is refused. The escape and the c are separate
    // literals because c would otherwise be read as a further hexadecimal digit.
    for (const std::string field : {"\t65", "65\n",
                                    "\x1b"
                                    "c",
                                    "\xe4\x80"}) {
        try {
            StrToInt(field);
            ADD_FAILURE() << "converted " << field;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.field(), field);
        }
    }
}

} // namespace
} // namespace lexivane
