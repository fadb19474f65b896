#pragma once

// What in an edit or a file may make the game hang, and the questions that say so, in the
// interface language.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexivane {

// The game's message buffer holds 256 characters, its end mark included.
inline constexpr std::size_t GameTextLimit = 255;

// One line for each risk of storing `edited` in place of `stored` (both markup in display
// characters): each distinct unknown key name, a placeholder sequence that differs from the
// stored one, a tilde left open, more than GameTextLimit characters. The length is the
// file text's: the character map turns each display character into one byte.
QStringList EditRisks(std::string_view stored, std::string_view edited);

// The question before storing an edit with these risks.
QString ApplyAnywayQuestion(const QStringList& risks);

// The question before saving a file of `size` bytes, more than GameFileLimit (lang/gxt_file.h).
QString SaveAnywayQuestion(std::uint64_t size);

} // namespace lexivane
