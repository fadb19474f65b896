#include "lang/byte_sink.h"

namespace lexivane {

PieceBuffer::PieceBuffer(const ByteSink& sink) : sink_(sink), piece_(PieceSize, '\0') {}

char* PieceBuffer::room(std::size_t count)
{
    if (used_ + count > piece_.size()) {
        flush();
        if (count > piece_.size()) {
            piece_.resize(count);
        }
    }
    char* at = piece_.data() + used_;
    used_ += count;
    return at;
}

void PieceBuffer::flush()
{
    if (used_ > 0) {
        sink_(std::string_view(piece_.data(), used_));
        used_ = 0;
    }
}

} // namespace lexivane
