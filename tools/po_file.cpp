/*
 * Turns a catalog into the bytes of a PO file and reads a PO file into a catalog, both through the
 * gettext library's functions that Po() hands out. The library reports problems through C
 * callbacks, which have no argument for the caller's data, so a Gathering object points
 * thread-local state at the caller's list for as long as a library call runs. Writing builds the
 * messages in the library's own structures, has them written to a file in memory and reads that
 * back. Reading copies every string it keeps, so nothing in the result depends on the library's
 * objects.
 */
#include "tools/po_file.h"

#include "lang/file_descriptor.h"
#include "lang/whole_file.h"
#include "tools/po_library.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace lexivane {

namespace {

// The library calls back from C, where no exception may pass: the problems are gathered here
// and a fatal one marks the call failed. (The library's own reading and writing return after
// its "found N fatal errors" and failed-open reports, which is what a handler that returns
// gets.)
thread_local std::vector<PoProblem>* gathered = nullptr;
// Set by Gather and cleared only when the next Gathering starts, so it must be asked for while the
// Gathering of that call is alive.
thread_local bool fatal = false;

// Both callbacks end here. A report that arrives while no Gathering is alive is dropped, as there
// is no list to put it in.
void Gather(int severity, const char* filename, std::size_t lineno, const char* text)
{
    if (gathered == nullptr)
        return;
    PoProblem problem;
    if (filename != nullptr) {
        problem.file = filename;
        // The library passes the largest size_t, -1 converted, when it knows the file but no line;
        // `line` then stays empty.
        if (lineno != static_cast<std::size_t>(-1))
            problem.line = lineno;
    }
    problem.message = text != nullptr ? text : "";
    // The library's texts may end in line breaks, which would split the message a caller builds
    // around them.
    while (!problem.message.empty() && problem.message.back() == '\n')
        problem.message.pop_back();
    problem.error = severity != PO_SEVERITY_WARNING;
    gathered->push_back(std::move(problem));
    if (severity == PO_SEVERITY_FATAL_ERROR)
        fatal = true;
}

void XError(int severity, po_message_t, const char* filename, std::size_t lineno, std::size_t, int,
            const char* text)
{
    Gather(severity, filename, lineno, text);
}

// A report about two places becomes two problems, the first place before the second.
void XError2(int severity, po_message_t, const char* filename1, std::size_t lineno1, std::size_t, int,
             const char* text1, po_message_t, const char* filename2, std::size_t lineno2, std::size_t, int,
             const char* text2)
{
    Gather(PO_SEVERITY_ERROR, filename1, lineno1, text1);
    Gather(severity, filename2, lineno2, text2);
}

const po_xerror_handler Handler = {XError, XError2};

// Gathers the library's problems for one call; a fatal error is turned into `failed`.
class Gathering {
public:
    // Clears the mark of an earlier call. Two of these must not overlap on one thread: the end of
    // the inner one would stop the gathering for the outer one too.
    explicit Gathering(std::vector<PoProblem>& problems)
    {
        gathered = &problems;
        fatal = false;
    }
    ~Gathering() { gathered = nullptr; }
    // A copy's destructor would reset the pointer while the original is still gathering.
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
    bool fatalSeen() const { return fatal; }
};

// The library's objects must go back through its own free functions, not delete.
struct FileFree {
    void operator()(po_file_t file) const { Po().po_file_free(file); }
};
using PoFilePtr = std::unique_ptr<std::remove_pointer_t<po_file_t>, FileFree>;

struct IteratorFree {
    void operator()(po_message_iterator_t it) const { Po().po_message_iterator_free(it); }
};
using IteratorPtr = std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, IteratorFree>;

// The fields msgfmt --check looks for; those no one has filled yet are empty.
std::string Header(const PoCatalog& catalog)
{
    char date[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The offset is written as a literal because the time is already UTC. If the conversion fails,
    // the date stays empty and the header is still made.
    if (::gmtime_r(&now, &utc) != nullptr)
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M+0000", &utc);
    std::string header = "Project-Id-Version: \n"
                         "PO-Revision-Date: "
                         + std::string(date)
                         + "\n"
                           "Last-Translator: \n"
                           "Language-Team: \n"
                           "Language: "
                         + catalog.language.value_or("") + "\n";
    header += "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n";
    return header;
}

// Inserting hands the message over to the file, so it is not freed here. The iterator moves past
// it, so repeated calls keep their order.
void Append(po_message_iterator_t at, const char* context, const std::string& source,
            const std::string& translation, bool fuzzy)
{
    po_message_t message = Po().po_message_create();
    // A null context leaves msgctxt out altogether, which is not the same as an empty one.
    if (context != nullptr)
        Po().po_message_set_msgctxt(message, context);
    Po().po_message_set_msgid(message, source.c_str());
    Po().po_message_set_msgstr(message, translation.c_str());
    if (fuzzy)
        Po().po_message_set_fuzzy(message, 1);
    Po().po_message_insert(at, message);
}

// Skips warnings, which may come before the error that stopped the writing; the fixed text serves
// when no error was reported.
std::string FirstError(const std::vector<PoProblem>& problems)
{
    for (const PoProblem& problem : problems) {
        if (problem.error)
            return problem.message;
    }
    return "the gettext library could not write the PO file";
}

} // namespace

std::string PoFileBytes(const PoCatalog& catalog)
{
    PoFilePtr file(Po().po_file_create());
    {
        IteratorPtr at(Po().po_message_iterator(file.get(), nullptr));
        // In a PO file the header is the message with an empty msgid and no context, and it comes
        // first.
        Append(at.get(), nullptr, "", Header(catalog), false);
        for (const PoMessage& message : catalog.messages)
            Append(at.get(), message.context.c_str(), message.source, message.translation, message.fuzzy);
    }
    // The library writes only to a named file: an unnamed one in memory, read back whole.
    FileDescriptor memory(::memfd_create("lexivane-po", MFD_CLOEXEC));
    if (memory.get() < 0)
        throw std::runtime_error(std::strerror(errno));
    // Opening this path opens the memory file anew, so the library can open and close it by name
    // while `memory` keeps it alive.
    const std::string name = "/proc/self/fd/" + std::to_string(memory.get());
    std::vector<PoProblem> problems;
    {
        Gathering gathering(problems);
        // The handler returns even after a fatal error, so a result that is not null does not
        // prove success; the mark has to be checked as well.
        if (Po().po_file_write(file.get(), name.c_str(), &Handler) == nullptr || gathering.fatalSeen())
            throw std::runtime_error(FirstError(problems));
    }
    if (::lseek(memory.get(), 0, SEEK_SET) != 0)
        throw std::runtime_error(std::strerror(errno));
    const FileImage written(FileImage::Descriptor{memory.get()});
    return std::string(written.bytes());
}

PoRead ReadPoFile(const std::string& path)
{
    PoRead read;
    // A library that cannot be loaded is told as the problem with the file.
    try {
        static_cast<void>(Po());
    } catch (const std::runtime_error& error) {
        read.problems.push_back({std::nullopt, std::nullopt, error.what()});
        read.failed = true;
        return read;
    }
    Gathering gathering(read.problems);
    // Cleared so that an old value is not taken for the reason, and saved right after the call,
    // before anything else can change it.
    errno = 0;
    PoFilePtr file(Po().po_file_read(path == "-" ? "/dev/stdin" : path.c_str(), &Handler));
    const int openError = errno;
    // With problems gathered, openError stays 0 and they tell the reason. With none, it gets
    // errno, or EIO if errno was not set, so a failure always carries some reason.
    if (!file || gathering.fatalSeen()) {
        // A file that cannot be opened is not reported by the library.
        if (read.problems.empty())
            read.openError = openError != 0 ? openError : EIO;
        read.failed = true;
        return read;
    }
    if (const char* header = Po().po_file_domain_header(file.get(), nullptr)) {
        // The field comes back as an allocated copy that the caller frees; it is null when the
        // header lacks the field.
        if (char* language = Po().po_header_field(header, "Language")) {
            read.catalog.language = language;
            std::free(language);
        }
    }
    IteratorPtr it(Po().po_message_iterator(file.get(), nullptr));
    while (po_message_t message = Po().po_next_message(it.get())) {
        const char* context = Po().po_message_msgctxt(message);
        const char* source = Po().po_message_msgid(message);
        // Leaves out the header by both its marks. A message with a context and an empty msgid is
        // a real entry whose source text is empty, and is kept.
        if (Po().po_message_is_obsolete(message) || (context == nullptr && *source == '\0'))
            continue;
        read.catalog.messages.push_back({context != nullptr ? context : "", source,
                                         Po().po_message_msgstr(message),
                                         Po().po_message_is_fuzzy(message) != 0});
    }
    return read;
}

} // namespace lexivane
