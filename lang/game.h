#pragma once

// The games whose language files Lexivane reads; each brings its layout, limits and rules.

namespace lexivane {

enum class Game { III, VC, LCS, SA };

} // namespace lexivane
