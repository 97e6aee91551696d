#pragma once

#include "common/state/program_state.h"

#include <type_traits>
#include <utility>

namespace quendel {

// The program state as a change of the project leaves it, kept apart until the project has taken the
// change. The work that writes the project runs on state(), a copy of the program state; commit(),
// called once the project's transaction has returned normally, hands the copy's changes over. A draft
// dropped without commit() leaves the program state exactly as it was, so a store that the project
// refused (a full disk, a file held by another program) changes nothing that windows read.
//
// commit() hands over only the groups that the work changed: what other parts of the program changed
// meanwhile in other groups (a reception of the bus while a question was open) stays. A draft may be
// taken of another draft's state: its changes then reach the outer draft, and the program state only
// when that one is committed in turn.
class StateDraft {
public:
    explicit StateDraft(ProgramState& shared) : shared_(shared), before_(shared), draft_(shared) {}
    StateDraft(const StateDraft&) = delete;
    StateDraft& operator=(const StateDraft&) = delete;

    ProgramState& state() { return draft_; }

    void commit() {
        ProgramState::forEachGroup([this](auto group) {
            if (!(draft_.*group == before_.*group)) {
                shared_.*group = draft_.*group;
            }
        });
    }

private:
    ProgramState& shared_;
    const ProgramState before_;
    ProgramState draft_;
};

// Runs `work` with a draft of `state` and commits the draft when `work` returns normally. When it
// throws, `state` is left as it was and the exception goes on. Returns what `work` returns.
template <typename Work> decltype(auto) changingStateOnSuccess(ProgramState& state, Work&& work) {
    StateDraft draft(state);
    if constexpr (std::is_void_v<decltype(work(draft.state()))>) {
        std::forward<Work>(work)(draft.state());
        draft.commit();
    } else {
        auto result = std::forward<Work>(work)(draft.state());
        draft.commit();
        return result;
    }
}

} // namespace quendel
