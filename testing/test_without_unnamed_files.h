#pragma once

// Tests only: makes this process's file system act as one without unnamed files (O_TMPFILE),
// as network and older file systems do, so that the short hidden name is taken instead. For a
// child process: the filter cannot be lifted again.

#include <cerrno>
#include <fcntl.h>
#include <seccomp.h>
#include <sys/prctl.h>

namespace lexivane::testing {

inline bool WithoutUnnamedFiles()
{
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr)
        return false;
    // As such a file system answers: the operation is not supported.
    const bool made = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EOPNOTSUPP), SCMP_SYS(openat), 1,
                                       SCMP_A2(SCMP_CMP_MASKED_EQ, __O_TMPFILE, __O_TMPFILE))
                          == 0
                      && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EOPNOTSUPP), SCMP_SYS(open), 1,
                                          SCMP_A1(SCMP_CMP_MASKED_EQ, __O_TMPFILE, __O_TMPFILE))
                             == 0
                      && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return made;
}

} // namespace lexivane::testing
