#include "bus/transport.h"

namespace quendel {

void Transport::deliver(QByteArrayView bytes) {
    queue_.append(bytes);
    // A handler that lets events run may come back here for the next chunk: it then goes on with
    // the queue where this call stands, so no character overtakes an earlier one.
    while (next_ < queue_.size()) {
        const auto byte = static_cast<quint8>(queue_[next_++]);
        if (handler_) {
            handler_(byte);
        }
    }
    queue_.clear();
    next_ = 0;
}

} // namespace quendel
