// Writes a generated language file: `lexivane-bench-gxt large|game|vc OUT`.

#include "bench/generated_gxt.h"
#include "bench/generated_table_file.h"

#include "lang/replace_file.h"

#include <exception>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace lexivane::bench;
    const std::string_view which = argc == 3 ? argv[1] : "";
    if (which != "large" && which != "game" && which != "vc") {
        std::cerr << "usage: lexivane-bench-gxt large|game|vc OUT\n";
        return 2;
    }
    try {
        lexivane::ReplaceFileSafely(argv[2], which == "vc"
                                                 ? GenerateTableFileBytes(ViceCityFile)
                                                 : GenerateGxtBytes(which == "large" ? LargeFile : GameFile));
    } catch (const std::exception& error) {
        std::cerr << "lexivane-bench-gxt: " << argv[2] << ": " << error.what() << '\n';
        return 2;
    }
    return 0;
}
