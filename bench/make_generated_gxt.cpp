// Writes a generated language file: `lexivane-bench-gxt large|game|vc|sa OUT`.

#include "bench/generated_gxt.h"
#include "bench/generated_table_file.h"

#include "lang/replace_file.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Generated(std::string_view which)
{
    using namespace lexivane::bench;
    if (which == "vc")
        return GenerateTableFileBytes(ViceCityFile);
    if (which == "sa")
        return GenerateTableFileBytes(SanAndreasFile);
    // main lets only four names through, so what is neither "vc", "sa" nor "large" here is "game".
    return GenerateGxtBytes(which == "large" ? LargeFile : GameFile);
}

} // namespace

int main(int argc, char** argv)
{
    // With a wrong number of arguments the name stays empty and fails the check below, so argv[2]
    // is read only when it was given.
    const std::string_view which = argc == 3 ? argv[1] : "";
    if (which != "large" && which != "game" && which != "vc" && which != "sa") {
        std::cerr << "usage: lexivane-bench-gxt large|game|vc|sa OUT\n";
        return 2;
    }
    try {
        // The bytes are complete before the replacing starts, so a failure while generating leaves
        // OUT untouched.
        lexivane::ReplaceFileSafely(argv[2], Generated(which));
    } catch (const std::exception& error) {
        std::cerr << "lexivane-bench-gxt: " << argv[2] << ": " << error.what() << '\n';
        return 2;
    }
    return 0;
}
