#pragma once

// Writing a whole content into an open file, with failures as the run time's InOutError.

#include "lang/byte_sink.h"

#include <functional>
#include <string>
#include <string_view>

namespace lexivane {

// Hands the content to the sink it is given, in pieces.
using Producer = std::function<void(const ByteSink&)>;

void WriteAll(int fd, std::string_view bytes);

// Flushes the file's content to the disk.
void Flush(int fd);

// For devices and pipes: the pieces written as they come, a pipe whose reader has gone an
// error rather than the end of the program.
void StreamInto(int fd, const Producer& produce);

// The whole content, for writing in place only once it is complete.
std::string Built(const Producer& produce);

// Overwrites an open regular file with `bytes`. The room is checked and taken first, so that
// a full disk or a limit on file sizes refuses before a byte of the old content changes.
void OverwriteInPlace(int fd, std::string_view bytes);

} // namespace lexivane
