#pragma once

// Writing a whole file so that nothing is lost: the old content stays until the new is complete
// and on the disk, and the file keeps what it is (a device, a pipe, a link, its other names,
// its owner and mode).

#include "lang/byte_sink.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace lexivane {

// Writes the bytes `produce` hands to its sink, in order, to `path`:
// - a new or a regular file: into a temporary without a name beside it (a short hidden name
//   where the file system has no such files), flushed to the disk, then given that name for
//   the moment before it is renamed over `path`, and the folder flushed;
//   the file's mode, owner and group are kept where the process may set them, else its setuid
//   and setgid bits are dropped;
// - a symbolic link to a regular file: the same beside the file it points to; the link stays;
// - a regular file with other names (hard links), or one whose folder takes no new file:
//   written in place once the whole content is built, so that every name shows it;
// - anything else that exists (a device, a pipe): written in place as the bytes come.
// A folder, a dangling link and a loop of links are refused. A failure throws InOutError with
// `path` and the plain reason; an existing target then stays as it was, except where it was
// being written in place.
//
// A pipe that nobody reads from yet is waited for, as a shell waits; a program that cannot
// wait (the editor, whose window would hang) has it refused (NoReader) instead.
enum class PipeWithoutReader { Wait, Refuse };

void ReplaceFileSafely(const std::filesystem::path& path, const std::function<void(const ByteSink&)>& produce,
                       PipeWithoutReader pipe = PipeWithoutReader::Wait);
void ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes);

// True when both paths exist and name one file (after following links), so that writing one
// would destroy the other.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace lexivane
