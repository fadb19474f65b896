#pragma once

// The commands of lexivane-gxt; each returns the exit code.

#include "tools/invocation.h"

namespace lexivane {

int RunList(const Invocation& invocation);
int RunShow(const Invocation& invocation);
int RunFind(const Invocation& invocation);
int RunExport(const Invocation& invocation);
int RunImport(const Invocation& invocation);
int RunCheck(const Invocation& invocation);
int RunCompare(const Invocation& invocation);
int RunPo(const Invocation& invocation);
int RunPoImport(const Invocation& invocation);
int RunHash(const Invocation& invocation);

} // namespace lexivane
