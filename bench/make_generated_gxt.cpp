// Writes a generated language file: `lexivane-bench-gxt large|game|vc|sa OUT`.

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
    if (which != "large" && which != "game" && which != "vc" && which != "sa") {
        std::cerr << "usage: lexivane-bench-gxt large|game|vc|sa OUT\n";
        return 2;
    }
    try {
        lexivane::ReplaceFileSafely(argv[2], which == "vc"   ? GenerateTableFileBytes(ViceCityFile)
                                             : which == "sa" ? GenerateTableFileBytes(SanAndreasFile)
                                                             : GenerateGxtBytes(which == "large" ? LargeFile : GameFile));
    } catch (const std::exception& error) {
        std::cerr << "lexivane-bench-gxt: " << argv[2] << ": " << error.what() << '\n';
        return 2;
    }
    return 0;
}
